/*
 * Runs the project information window: the first load copies the settings' executor text, OK
 * offers Save and renames the caption, and a new unit takes a fresh window's texts.
 */
#include "project/ProjectInfo.h"

#include "model/SaveOffer.h"
#include "project/WindowCaption.h"

namespace qo {

void frmInfo_Load(Model& m)
{
    // The Loaded flag keeps later loads from overwriting executor text typed since.
    if (m.view.info.Loaded) return;
    m.view.info.Loaded = true;
    m.view.info.Text8 = m.view.settings.Text1;
}

void frmInfo_Command1_Click(Model& m)
{
    SetSaveOffered(m, true);
    NameProjectInCaption(m);
}

void NameProjectInCaption(Model& m) { SetCaption(m, m.view.info.Text1[0]); }

void StartUnnamedProject(Model& m)
{
    // A default-built state gives the start values; Text8 stays.
    const InfoWindowState unnamed;
    InfoWindowState& info = m.view.info;
    info.Text1 = unnamed.Text1;
    info.Text3 = unnamed.Text3;
    info.Text6 = unnamed.Text6;
    NameProjectInCaption(m);
}

} // namespace qo
