/*
 * Builds and runs the modal section catalogue: three trees of catalogue nodes, a tier tab strip, a
 * picture box, eight end-element boxes in four frames, and the two-level and outdoor boxes.
 * Form_Activate runs on every show and rebuilds everything from state_ and the model with filling_
 * set, so the tree and tab signals raised while it fills do not act as user clicks. It then clicks
 * the lower tab itself. Node clicks and keys go through NodeClick, which updates the picture, and
 * NodeDblClick, which marks the node; the box handlers pass their values to the catalogue
 * functions. ShowSectionCatalogue wraps the dialog in a CatalogueVisit and tells it whether
 * sections were added.
 */
#include "SectionCatalogueWindow.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTabBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "CaptionApplier.h"
#include "EditionLogo.h"
#include "FrameColour.h"
#include "SectionPictogram.h"
#include "unit/EndElementRules.h"
#include "catalogue/CatalogueVisit.h"
#include "catalogue/SectionAdding.h"
#include "catalogue/SectionPictures.h"
#include "program/Editions.h"
#include "shell/StartProg.h"

namespace qo {
namespace {

// The outdoor-version box has no entry in the language tables.
constexpr const char* kOutdoorCaption = "Наружное исполнение";
// Indexed by whether LangEng is 1: entry 1 in English, entry 0 otherwise; it is the caption
// ShowTabs gives the second tab.
constexpr const char* kUpperTab[] = {"Верхняя", "Upper"};

// Both sides of the fixed picture label, and the size PaintLogo is asked for; section pictograms
// come at kPictureSize instead.
constexpr int kPictureBox = 257; // pixels
// Item data role holding a node's 1-based index in its CatalogueTree, which maps a clicked or
// marked item back to the catalogue node.
constexpr int kNodeRole = Qt::UserRole;

} // namespace

// Captions are applied after BuildLayout, so the controls it creates exist when captions are set;
// the trees stay empty until the first show runs Form_Activate.
SectionCatalogueWindow::SectionCatalogueWindow(Model& m, Prompt& prompt, CatalogueHost& host, QWidget* parent)
    : QDialog(parent), m_(m), prompt_(prompt), host_(host)
{
    setObjectName("frmAdd");
    setModal(true);
    BuildLayout();
    gui::ApplyCaptionsTo(this, m_.unit.LangEng);
}

void SectionCatalogueWindow::BuildLayout()
{
    // The strip starts with one tab with empty text; ShowTabs adds or removes a second tab to
    // match state_.tabCount.
    tabs_ = new QTabBar(this);
    tabs_->setObjectName("TabStrip1");
    tabs_->addTab(QString());
    connect(tabs_, &QTabBar::currentChanged, this, [this](int index) {
        // Tab indexes are 0-based but TabStrip1_Click takes 1 for lower and 2 for upper, hence
        // index + 1; changes made while filling_ is set are ignored.
        if (!filling_) TabStrip1_Click(index + 1);
    });

    const char* treeNames[] = {"TreeView1", "TreeView2", "TreeView3"};
    // Tree k is reached by casting k to CatalogueTreeId, so this order must match that enum:
    // trees_[0] and trees_[2] are the tier trees shown one at a time, and trees_[1] sits below
    // them.
    for (int k = 0; k < 3; ++k) {
        auto* tree = new QTreeWidget(this);
        tree->setObjectName(treeNames[k]);
        tree->setHeaderHidden(true);
        tree->setColumnCount(1);
        // Section names are shown whole: a long one widens the column and the tree scrolls.
        tree->header()->setStretchLastSection(false);
        tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        const auto id = static_cast<CatalogueTreeId>(k);
        connect(tree, &QTreeWidget::itemClicked, this, [this, id](QTreeWidgetItem* item) { NodeClick(id, item); });
        // The tree's keys move its highlight as a click does: the picture and
        // the node a double click marks follow it. Filling the tree moves nothing.
        connect(tree, &QTreeWidget::currentItemChanged, this, [this, id](QTreeWidgetItem* item) {
            if (!filling_) NodeClick(id, item);
        });
        // NodeClick runs first because NodeDblClick receives no item: MarkCatalogueNode acts on
        // what that click left in state_.
        connect(tree, &QTreeWidget::itemDoubleClicked, this, [this, id](QTreeWidgetItem* item) {
            NodeClick(id, item);
            NodeDblClick(id);
        });
        // Space and Enter mark the highlighted node as the double click does.
        tree->installEventFilter(this);
        trees_[static_cast<std::size_t>(k)] = tree;
    }

    picture_ = new QLabel(this);
    picture_->setObjectName("Picture1");
    picture_->setFixedSize(kPictureBox, kPictureBox);
    picture_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture_->setAutoFillBackground(true);

    auto* frame1 = new QGroupBox(this);
    frame1->setObjectName("Frame1");
    auto* places = new QGridLayout(frame1);
    // Each frame holds two boxes, so the box index k = 2*f + kind runs from 0 to 7; frame 1
    // (Frame3) holds Check2_2 and Check2_3. Frame f goes to row f/2, column f%2 of a 2x2 grid.
    for (int f = 0; f < 4; ++f) {
        const QString name = QString("Frame%1").arg(f + 2);
        auto* frame = new QGroupBox(frame1);
        frame->setObjectName(name);
        auto* boxes = new QVBoxLayout(frame);
        for (int kind = 0; kind < 2; ++kind) {
            const int k = 2 * f + kind;
            auto* box = new QCheckBox(frame);
            box->setObjectName(QString("Check2_%1").arg(k));
            connect(box, &QCheckBox::clicked, this, [this, k] { Check2_Click(k); });
            boxes->addWidget(box);
            endBoxes_[static_cast<std::size_t>(k)] = box;
        }
        placeFrames_[static_cast<std::size_t>(f)] = frame;
        places->addWidget(frame, f / 2, f % 2);
    }

    twoLevel_ = new QCheckBox(this);
    twoLevel_->setObjectName("Check1");
    connect(twoLevel_, &QCheckBox::clicked, this, [this] { Check1_Click(); });
    // The box starts hidden and Form_Activate hides it again each time; a click stores 1 or 0 in
    // view.add.Check3 and rebuilds the whole window through Form_Activate.
    outdoor_ = new QCheckBox(QString::fromUtf8(kOutdoorCaption), this);
    outdoor_->setObjectName("Check3");
    outdoor_->hide();
    connect(outdoor_, &QCheckBox::clicked, this, [this](bool on) {
        m_.view.add.Check3 = on ? 1 : 0;
        Form_Activate();
    });

    auto* yes = new QPushButton(this);
    yes->setObjectName("Command1");
    connect(yes, &QPushButton::clicked, this, [this] { Command1_Click(); });
    auto* no = new QPushButton(this);
    no->setObjectName("Command2");
    // No sets added_, so after exec Added() reports false.
    connect(no, &QPushButton::clicked, this, [this] { hide(); reject(); });

    // Lower and upper trees share one place under the tab strip.
    auto* tierTrees = new QGridLayout;
    // Both tier trees take the same grid cell; TabStrip1_Click shows one and hides the other.
    tierTrees->addWidget(trees_[0], 0, 0);
    tierTrees->addWidget(trees_[2], 0, 0);
    auto* left = new QVBoxLayout;
    left->addWidget(tabs_);
    // Stretch factors 3 and 2 give the tier trees three fifths of the spare height and trees_[1]
    // two fifths.
    left->addLayout(tierTrees, 3);
    left->addWidget(trees_[1], 2);
    auto* right = new QVBoxLayout;
    // Kept so GiveTheNamesRoom can subtract the right column's width when it caps the trees' width
    // at the screen's width.
    right_ = right;
    right->addWidget(picture_);
    right->addWidget(frame1);
    right->addWidget(twoLevel_);
    right->addWidget(outdoor_);
    right->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(yes);
    buttons->addWidget(no);
    right->addLayout(buttons);
    auto* top = new QHBoxLayout(this);
    top->addLayout(left, 1);
    top->addLayout(right);
    resize(720, 560);
}

void SectionCatalogueWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The window is rebuilt on every show after the base handler. KeepOnTheScreen comes last
    // because the rebuild may have widened the trees and with them the window.
    Form_Activate();
    KeepOnTheScreen();
}

void SectionCatalogueWindow::Form_Activate()
{
    // Set for the whole rebuild: clearing and refilling the trees and changing tabs emit
    // currentItemChanged and currentChanged, and their handlers skip work while this flag is set.
    filling_ = true;
    host_.languageSwitch();
    gui::ApplyCaptionsTo(this, m_.unit.LangEng);
    FrameCol(m_);
    ApplyFrameCol(m_.view.main.FrameColour);
    outdoor_->hide();
    // state_ must be refilled before the trees, which FillTree builds from state_.trees.
    ActivateCatalogue(m_, state_);
    for (int k = 0; k < 3; ++k) FillTree(static_cast<CatalogueTreeId>(k));
    GiveTheNamesRoom();
    // Resets the picture with code 0, the same reset NodeClick makes before it looks up a clicked
    // node.
    SecPicture(0, false);
    twoLevel_->setChecked(m_.view.add.Check1 == 1);
    ShowTabs();
    tabs_->setCurrentIndex(0);
    filling_ = false;
    // filling_ is cleared first so that this call is not skipped. The explicit call is needed
    // because setCurrentIndex(0) emits no currentChanged when tab 0 was already current.
    TabStrip1_Click(1);
}

void SectionCatalogueWindow::FillTree(CatalogueTreeId id)
{
    QTreeWidget* view = Tree(id);
    const CatalogueTree& tree = state_.trees[id];
    view->clear();
    // Slot i holds the item made for node i, and slot 0 stays null since nodes run from 1 to
    // Count(). Parent 0 means a top-level item, and a parent must come before its children in the
    // list. For example, node 2 with parent 1 becomes a child of item 1.
    std::vector<QTreeWidgetItem*> items(static_cast<std::size_t>(tree.Count()) + 1, nullptr);
    for (int i = 1; i <= tree.Count(); ++i) {
        const CatalogueNode& node = tree.Node(i);
        QTreeWidgetItem* item = node.parent == 0 ? new QTreeWidgetItem(view)
                                                 : new QTreeWidgetItem(items[static_cast<std::size_t>(node.parent)]);
        item->setText(0, QString::fromStdString(node.text));
        item->setData(0, kNodeRole, i);
        items[static_cast<std::size_t>(i)] = item;
    }
    // Only the first node is opened; an empty tree opens nothing.
    if (tree.Count() >= 1) items[1]->setExpanded(true);
}

// The trees are as wide as their widest name, opened and marked (bold),
// needs, so that no name is cut at the tree's edge, as far as the screen
// leaves room beside the picture column; the window grows with them.
void SectionCatalogueWindow::GiveTheNamesRoom()
{
    int widest = 0;
    for (QTreeWidget* tree : trees_) {
        QFont bold = tree->font();
        bold.setBold(true);
        const QFontMetrics metrics(bold);
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            int depth = 1; // the root's own branch mark
            for (QTreeWidgetItem* up = (*it)->parent(); up != nullptr; up = up->parent()) ++depth;
            // The width an item needs is the indentation times its depth plus its bold text
            // advance; with indentation 20, a grandchild (depth 3) with a 100-pixel name needs 160
            // pixels.
            widest = std::max(widest, depth * tree->indentation() + metrics.horizontalAdvance((*it)->text(0)));
        }
    }
    const QTreeWidget* tree = trees_[0];
    // Both frame sides, a vertical scroll bar, four focus margins and 8 spare pixels; the metrics
    // of trees_[0] stand for all three trees.
    const int margins = 2 * tree->frameWidth() + tree->style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                        4 * tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 8;
    int room = widest + margins;
    if (const QScreen* screen = this->screen()) {
        // Caps the room at the free screen width less the right column's hint, four spacings and
        // 22 pixels: free width 1920, column 300 and spacing 6 allow at most 1574 pixels.
        const int beside = right_->sizeHint().width() + 4 * layout()->spacing() + 2 * 11;
        room = std::min(room, screen->availableGeometry().width() - beside);
    }
    // Clamped at 0 for a screen narrower than the right column; every tree gets the same minimum.
    for (QTreeWidget* t : trees_) t->setMinimumWidth(std::max(room, 0));
}

// A window that grew past the screen's right edge moves back onto it.
void SectionCatalogueWindow::KeepOnTheScreen()
{
    const QScreen* screen = this->screen();
    if (screen == nullptr) return;
    // Activates the layout first so that frameGeometry includes the minimum widths just set.
    layout()->activate();
    const QRect free = screen->availableGeometry();
    const QRect frame = frameGeometry();
    // Moves left only by the overflow and never past the screen's left edge, keeping y; a right
    // edge at 2000 on a screen ending at 1920 moves the window 80 pixels left.
    if (frame.right() > free.right()) move(std::max(free.left(), x() - (frame.right() - free.right())), y());
}

void SectionCatalogueWindow::ShowMarks(CatalogueTreeId id)
{
    const CatalogueTree& tree = state_.trees[id];
    for (QTreeWidgetItemIterator it(Tree(id)); *it; ++it) {
        QFont font = (*it)->font(0);
        // A node is bold exactly when its CatalogueTree reports the stored index as marked, so
        // unmarked nodes lose the bold again.
        font.setBold(tree.Marked((*it)->data(0, kNodeRole).toInt()));
        (*it)->setFont(0, font);
    }
}

void SectionCatalogueWindow::ShowTabs()
{
    // filling_ is saved and restored, not cleared, because ShowTabs also runs inside Form_Activate
    // and must not end its filling.
    const bool wasFilling = filling_;
    filling_ = true;
    while (tabs_->count() > state_.tabCount) tabs_->removeTab(tabs_->count() - 1);
    // At most one tab is added per call, captioned in the current language.
    if (tabs_->count() < state_.tabCount) tabs_->addTab(QString::fromUtf8(kUpperTab[m_.unit.LangEng == 1 ? 1 : 0]));
    twoLevel_->setChecked(m_.view.add.Check1 == 1);
    filling_ = wasFilling;
    const int tab = tabs_->currentIndex() + 1;
    // A tab click is replayed only outside filling, and only when the current tab is not the one
    // the model's tier gives (1 for TabTier 0, 2 otherwise). For example, removing the upper tab
    // while TabTier is 1 leaves tab 1 current, and TabStrip1_Click(1) runs.
    if (!filling_ && tab != (m_.sections.TabTier == 0 ? 1 : 2)) TabStrip1_Click(tab);
}

void SectionCatalogueWindow::TabStrip1_Click(int tab)
{
    const bool lower = tab == 1;
    trees_[0]->setVisible(lower);
    trees_[2]->setVisible(!lower);
    // SelectTierTab gives, for the chosen tier, the eight box values, which of the four frames
    // show, and whether boxes 0 and 2 show.
    const EndElementView v = SelectTierTab(m_, tab);
    // setChecked does not emit clicked, so loading these values does not write them back through
    // Check2_Click.
    for (int k = 0; k < 8; ++k) endBoxes_[static_cast<std::size_t>(k)]->setChecked(v.value[static_cast<std::size_t>(k)] != 0);
    for (int f = 0; f < 4; ++f) placeFrames_[static_cast<std::size_t>(f)]->setVisible(v.frameShown[static_cast<std::size_t>(f)]);
    endBoxes_[0]->setVisible(v.leftDamperShown);
    endBoxes_[2]->setVisible(v.rightDamperShown);
}

void SectionCatalogueWindow::NodeClick(CatalogueTreeId id, QTreeWidgetItem* item)
{
    // currentItemChanged can pass a null item, for example while a tree is cleared; it is ignored.
    if (!item) return;
    SecPicture(0, false);
    const int code = ClickCatalogueNode(state_, id, item->data(0, kNodeRole).toInt());
    // A code of 0 leaves the reset picture; the upper-tree flag is true only for the Upper tree.
    if (code != 0) SecPicture(code, id == CatalogueTreeId::Upper);
}

void SectionCatalogueWindow::NodeDblClick(CatalogueTreeId id)
{
    MarkCatalogueNode(m_, state_, id);
    ShowMarks(id);
    // Only marks in the Both tree lead to ShowTabs, which matches the tab strip to
    // state_.tabCount.
    if (id == CatalogueTreeId::Both) ShowTabs();
}

bool SectionCatalogueWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A tree that takes the keys shows where they are: on its first node
    // when none is highlighted yet.
    if (event->type() == QEvent::FocusIn) {
        auto* tree = qobject_cast<QTreeWidget*>(watched);
        if (tree != nullptr && tree->currentItem() == nullptr && tree->topLevelItemCount() > 0)
            tree->setCurrentItem(tree->topLevelItem(0));
    }
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter) return QDialog::eventFilter(watched, event);
    for (int k = 0; k < 3; ++k) {
        QTreeWidget* tree = trees_[static_cast<std::size_t>(k)];
        // Keys on other widgets, or on a tree with no highlighted node, fall through to QDialog.
        if (watched != tree || tree->currentItem() == nullptr) continue;
        const auto id = static_cast<CatalogueTreeId>(k);
        NodeClick(id, tree->currentItem());
        NodeDblClick(id);
        // Returning true keeps the key from the tree and from the dialog's default-button
        // handling.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void SectionCatalogueWindow::Check1_Click()
{
    // Ignored while the window is being filled.
    if (filling_) return;
    // ShowTabs then matches the tab strip to the tab count that state_ now holds.
    ClickTwoLevelBox(m_, state_, twoLevel_->isChecked() ? 1 : 0);
    ShowTabs();
}

void SectionCatalogueWindow::Check2_Click(int index)
{
    ClickEndElementBox(m_, index, endBoxes_[static_cast<std::size_t>(index)]->isChecked() ? 1 : 0);
}

void SectionCatalogueWindow::Command1_Click()
{
    // Keeps AddMarkedSections' result, which ShowSectionCatalogue reads after exec to decide what
    // to tell the visit.
    added_ = AddMarkedSections(m_, prompt_, state_, host_);
    hide();
    accept();
}

void SectionCatalogueWindow::SecPicture(int code, bool upperTree)
{
    // The background comes from the view setting Combo2 and is used for both section pictures and
    // the logo.
    const Rgb background = PictureBackground(m_.view.settings.Combo2);
    const SectionPicture p = qo::SecPicture(Family(m_), code, upperTree);
    // A picture number of 0 shows the current edition's logo in the full 257-pixel box instead of
    // a section pictogram.
    const QImage image = p.number != 0
                             ? PaintSectionPicture(PictogramOf(p), background)
                             : PaintLogo(QString::fromUtf8(CurrentEdition(m_).Firm), background, kPictureBox, kPictureBox);
    picture_->setPixmap(QPixmap::fromImage(image));
}

void ShowSectionCatalogue(QWidget* parent, Model& m, Prompt& prompt, CatalogueHost& host)
{
    // The visit exists before the dialog touches the model. If sections were added it is told
    // Added; otherwise LeftWithoutAdding gets the model and the host resizes its form.
    CatalogueVisit visit(m);
    SectionCatalogueWindow window(m, prompt, host, parent);
    window.exec();
    if (window.Added()) {
        visit.Added();
        return;
    }
    visit.LeftWithoutAdding(m);
    host.formResize();
}

} // namespace qo
