#pragma once
// The section catalogue window: the trees of the sections the unit may
// take per tier, the end-element boxes of the tier shown, the picture of
// the section clicked last, and the buttons that add the marked sections or
// close the window. Shown modally for sectional and compact units.
#include <QDialog>

#include "catalogue/SectionAdding.h"
#include "platform/Prompt.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QTabBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace qo {

class SectionCatalogueWindow : public QDialog {
    Q_OBJECT
public:
    SectionCatalogueWindow(Model& m, Prompt& prompt, CatalogueHost& host, QWidget* parent = nullptr);

    // The window's activation: the trees are built from nothing.
    void Form_Activate();

    QTreeWidget* Tree(CatalogueTreeId id) const { return trees_[static_cast<std::size_t>(id)]; }
    // Whether "Да" added sections.
    bool Added() const { return added_; }

protected:
    void showEvent(QShowEvent* event) override;
    // Space and Enter on a tree's highlighted node mark or unmark it; Enter
    // elsewhere takes the focused button ("Да" adds what is marked). A tree
    // taking the focus with no node highlighted highlights its first.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildLayout();
    void FillTree(CatalogueTreeId id);
    void GiveTheNamesRoom();
    void KeepOnTheScreen();
    void ShowMarks(CatalogueTreeId id);
    void ShowTabs();
    void TabStrip1_Click(int tab);
    void NodeClick(CatalogueTreeId id, QTreeWidgetItem* item);
    void NodeDblClick(CatalogueTreeId id);
    void Check1_Click();
    void Check2_Click(int index);
    void Command1_Click();
    void SecPicture(int code, bool upperTree);

    Model& m_;
    Prompt& prompt_;
    CatalogueHost& host_;
    SectionCatalogue state_;
    std::array<QTreeWidget*, 3> trees_{};
    QTabBar* tabs_ = nullptr;
    QLabel* picture_ = nullptr;
    QLayout* right_ = nullptr; // the picture, end elements and buttons beside the trees
    std::array<QGroupBox*, 4> placeFrames_{}; // Frame2..Frame5
    std::array<QCheckBox*, 8> endBoxes_{};   // Check2(0..7)
    QCheckBox* twoLevel_ = nullptr;         // Check1
    QCheckBox* outdoor_ = nullptr;          // Check3
    bool filling_ = false;
    bool added_ = false;
};

// Shows the section catalogue modally for the unit in m (families 0 and 8);
// left without adding, it leaves the unit as it was (CatalogueVisit).
void ShowSectionCatalogue(QWidget* parent, Model& m, Prompt& prompt, CatalogueHost& host);

} // namespace qo
