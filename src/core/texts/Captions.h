#pragma once
// The captions that the language switch sets, Russian and English side by
// side, for the main window, the settings window, the section catalogue, the
// project information window and the section properties window.
//
// Naming, so that every window can be found and captioned by name:
// - a window's objectName is its form name: "frmQO", "frmNastr", "frmAdd",
//   "frmInfo", "frmProp"; an empty control names the window itself (its title);
// - a control's objectName is its control name, with "_<index>" for a member
//   of a control array: "Frame7_0", "Check2_3", "Label1_2";
// - a menu item is a QAction (or, for a menu title, a QMenu) with
//   objectName = the menu name: "mnuProject", "mnuRun";
// - a toolbar button is a QAction or QToolButton named "Toolbar1_Button<n>"
//   with the button's number n counted from 1: "Toolbar1_Button16";
// - a tab row names the tab bar (or tab widget) "TabStrip1" and its tab by
//   number counted from 1.
#include <string>
#include <string_view>
#include <vector>

namespace qo {

struct CaptionRow {
    std::string_view window;
    std::string_view control; // empty: the window's own caption
    int tab;                  // 1.. for a tab of the control; 0 otherwise
    std::string_view ru;
    std::string_view en;
};

// A caption that is copied from another control's caption after the table
// has been applied, so that both show the same text in either language.
struct CaptionCopy {
    std::string_view window, control;
    std::string_view sourceWindow, sourceControl;
};

const std::vector<CaptionRow>& CaptionTable();
const std::vector<CaptionCopy>& CaptionCopies();

// One caption to put into a control.
struct Caption {
    std::string_view window, control;
    int tab;
    std::string text;
};

// Every caption of the language (0 Russian, 1 English): the table's rows,
// then the copies in their order, each resolved to its source's text.
const std::vector<Caption>& CaptionsFor(int langEng);

// The entries of the settings window's duct-shape list in the language.
std::vector<std::string> DuctShapeEntries(int langEng);
// The entries of the settings window's language list.
std::vector<std::string> LanguageEntries();
// The entries of the settings window's office list as built: the offices of
// the default firm.
std::vector<std::string> OfficeEntries();
// The entry the hidden key Ctrl+A appends to the office list; the entries at
// indexes 3, 4 and 5 select the editions of the further firms.
inline constexpr const char* kAppendedOfficeEntry = "SALMIK";

} // namespace qo
