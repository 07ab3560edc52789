/*
 * Tests the section catalogue window against a small fake section table and against the sample
 * catalogue database. The fixture sets up a sectional unit of size 12 with two sections, and each
 * test builds the window over that model, a scripted prompt and a quiet host, then shows it. Tests
 * then act on it through emitted signals, clicks and key presses, and read the result back from
 * the window's trees, tabs and check boxes, or from m.sections. Adding a section changes the
 * shared model directly, so NSec and SecType show what the window did.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QScreen>
#include <QScrollBar>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

#include "core/support/QuietCatalogueHost.h"
#include "SectionCatalogueWindow.h"
#include "core/catalogue/FakeSections.h"

namespace qo {
namespace {

// A main window that asks nothing of the catalogue window.
using test::QuietCatalogueHost;

struct CatalogueWindowTest : ::testing::Test {
    // The window writes into this model, and the tests read m.sections after a click or key to see
    // what was added.
    Model m;
    ScriptedPrompt prompt;
    QuietCatalogueHost host;

    void SetUp() override
    {
        SetFamily(m, UnitFamily::Sectional);
        m.unit.SizeNo = 12;
        m.sections.NSec = 2;
        m.sections.SecType[1] = 3;
        m.sections.SecType[2] = 13;
        // The first tier runs from section 1 to section 2; the second tier's bounds are both 0.
        m.sections.TierFirst = {1, 0};
        m.sections.TierLast = {2, 0};
        // Four catalogue rows, each for size 12 like the unit's SizeNo.
        m.catalogue.RsSec = test::SectionTable({
            {12, "F1", "Фильтр", 3, 2},
            {12, "V1", "Вентилятор", 13, 6},
            {12, "N1", "Нагреватель", 12, 5},
            {12, "R1", "Рекуператор", 42, 15},
        });
    }
    QStringList Texts(QTreeWidget* tree)
    {
        QStringList texts;
        // QTreeWidgetItemIterator visits every item depth first, collapsed or not, so the list
        // holds the root, groups and sections in tree order.
        for (QTreeWidgetItemIterator it(tree); *it; ++it) texts << (*it)->text(0);
        return texts;
    }
};

TEST_F(CatalogueWindowTest, OpensWithTheTreesOfTheUnit)
{
    SectionCatalogueWindow w(m, prompt, host);
    w.show();
    EXPECT_EQ(w.objectName(), "frmAdd");
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Добавить секцию"));
    const QStringList lower = Texts(w.Tree(CatalogueTreeId::Lower));
    // An exact list: the lower tree holds the root, one group and the heater alone, and the other
    // three rows appear in the other trees.
    EXPECT_EQ(lower, (QStringList{QString::fromUtf8("Все доступные секции"), QString::fromUtf8("Нагревание"),
                                  QString::fromUtf8("N1 Нагреватель")}));
    EXPECT_TRUE(Texts(w.Tree(CatalogueTreeId::Upper)).contains(QString::fromUtf8("V1 Вентилятор")));
    EXPECT_TRUE(Texts(w.Tree(CatalogueTreeId::Both)).contains(QString::fromUtf8("R1 Рекуператор")));
    EXPECT_TRUE(w.Tree(CatalogueTreeId::Lower)->isVisible());
    EXPECT_FALSE(w.Tree(CatalogueTreeId::Upper)->isVisible());
    EXPECT_EQ(w.findChild<QTabBar*>("TabStrip1")->count(), 1);
    EXPECT_FALSE(w.findChild<QCheckBox*>("Check3")->isVisible());
    EXPECT_FALSE(w.findChild<QGroupBox*>("Frame4")->isVisible());
    // A nonzero width shows that an image was set on the picture label.
    EXPECT_NE(w.findChild<QLabel*>("Picture1")->pixmap().toImage().width(), 0);
    for (int k = 0; k < 8; ++k) EXPECT_NE(w.findChild<QCheckBox*>(QString("Check2_%1").arg(k)), nullptr);
}

TEST_F(CatalogueWindowTest, CollapsedGroupsShowTheirExpandIndicatorAndNamesWhole)
{
    SectionCatalogueWindow w(m, prompt, host);
    w.show();
    QTreeWidget* tree = w.Tree(CatalogueTreeId::Lower);
    // The first group under the tree's root node; it must start collapsed and still have children,
    // so the expand indicator is needed.
    QTreeWidgetItem* group = tree->topLevelItem(0)->child(0);
    ASSERT_NE(group, nullptr);
    EXPECT_FALSE(group->isExpanded());
    EXPECT_GT(group->childCount(), 0);
    EXPECT_TRUE(tree->rootIsDecorated());
    // The indicator is drawn in the tree's text colour, on its own surface.
    EXPECT_NE(tree->palette().color(QPalette::WindowText), tree->palette().color(QPalette::Base));
    group->setExpanded(true);
    const QTreeWidgetItem* section = group->child(0);
    // The column must span the section's indent from the root plus its name's full advance;
    // otherwise the name would be cut at the edge.
    EXPECT_GE(tree->columnWidth(0), tree->visualItemRect(section).left() - tree->visualItemRect(tree->topLevelItem(0)).left()
                                       + tree->fontMetrics().horizontalAdvance(section->text(0)));
}

TEST_F(CatalogueWindowTest, MarkingAndAddingAppendsTheSection)
{
    SectionCatalogueWindow w(m, prompt, host);
    w.show();
    QTreeWidget* lower = w.Tree(CatalogueTreeId::Lower);
    QTreeWidgetItem* heater = lower->findItems(QString::fromUtf8("N1 Нагреватель"), Qt::MatchRecursive).value(0);
    ASSERT_NE(heater, nullptr);
    // The signal is emitted directly, without a mouse. The mark shows as a bold font, and Command1
    // then appends the marked section as section 3 and hides the window.
    emit lower->itemDoubleClicked(heater, 0);
    EXPECT_TRUE(heater->font(0).bold());
    w.findChild<QPushButton*>("Command1")->click();
    EXPECT_EQ(m.sections.NSec, 3);
    EXPECT_EQ(m.sections.SecType[3], 12);
    EXPECT_FALSE(w.isVisible());
}

// Without a mouse: Space marks and unmarks the highlighted section, Enter
// marks it too, and Enter on "Да" adds what is marked.
TEST_F(CatalogueWindowTest, SpaceAndEnterMarkAndEnterOnYesAdds)
{
    SectionCatalogueWindow w(m, prompt, host);
    w.show();
    QTreeWidget* lower = w.Tree(CatalogueTreeId::Lower);
    QTreeWidgetItem* heater = lower->findItems(QString::fromUtf8("N1 Нагреватель"), Qt::MatchRecursive).value(0);
    ASSERT_NE(heater, nullptr);
    lower->setFocus();
    lower->setCurrentItem(heater);
    QTest::keyClick(lower, Qt::Key_Space);
    EXPECT_TRUE(heater->font(0).bold()) << "Space marks";
    QTest::keyClick(lower, Qt::Key_Space);
    EXPECT_FALSE(heater->font(0).bold()) << "Space again unmarks";
    // Enter only marks: the window stays open and NSec stays 2 until Enter reaches the focused
    // "Да" button.
    QTest::keyClick(lower, Qt::Key_Return);
    EXPECT_TRUE(heater->font(0).bold()) << "Enter marks";
    EXPECT_TRUE(w.isVisible()) << "Enter on a section leaves the window open";
    EXPECT_EQ(m.sections.NSec, 2);
    auto* yes = w.findChild<QPushButton*>("Command1");
    yes->setFocus();
    QTest::keyClick(yes, Qt::Key_Return);
    EXPECT_EQ(m.sections.NSec, 3);
    EXPECT_EQ(m.sections.SecType[3], 12);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(CatalogueWindowTest, TwoLevelBoxAddsTheUpperTab)
{
    SectionCatalogueWindow w(m, prompt, host);
    w.show();
    // Ticking Check1 adds a second tab. Selecting that tab sets TabTier to 1 and shows the upper
    // tree, and the end-element box Check2_1 then writes 1 into EndOpt for that tier.
    w.findChild<QCheckBox*>("Check1")->click();
    auto* tabs = w.findChild<QTabBar*>("TabStrip1");
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(1), QString::fromUtf8("Верхняя"));
    tabs->setCurrentIndex(1);
    EXPECT_EQ(m.sections.TabTier, 1);
    EXPECT_TRUE(w.Tree(CatalogueTreeId::Upper)->isVisible());
    w.findChild<QCheckBox*>("Check2_1")->click();
    EXPECT_EQ(m.sections.EndOpt[1][1], 1);
}

} // namespace
} // namespace qo

namespace qo {
namespace {

TEST_F(CatalogueWindowTest, EnglishCaptionsAndSectionNames)
{
    // Set before the window is built, so its captions and tree names come out in English from the
    // start.
    m.unit.LangEng = 1;
    SectionCatalogueWindow w(m, prompt, host);
    w.show();
    EXPECT_EQ(w.windowTitle(), "Adding section");
    EXPECT_EQ(w.findChild<QTabBar*>("TabStrip1")->tabText(0), "Lower");
    EXPECT_EQ(w.findChild<QCheckBox*>("Check2_3")->text(), "Flex. insert");
    EXPECT_EQ(w.findChild<QGroupBox*>("Frame1")->title(), "End Elements");
    EXPECT_EQ(w.findChild<QPushButton*>("Command2")->text(), "No");
    EXPECT_TRUE(Texts(w.Tree(CatalogueTreeId::Lower)).contains("N1 en"));
}

} // namespace
} // namespace qo

namespace qo {
namespace {

TEST(CatalogueWindowSample, OffersTheSampleCataloguesFanSection)
{
    // QO_CATALOGUE_DIR comes from the build. The unit has one section, of type 13, and the
    // sample's fan section V1 must appear in the upper tree but not in the lower one.
    const auto db = OpenDatabase(std::string(QO_CATALOGUE_DIR) + "/Qo.db");
    ASSERT_NE(db, nullptr);
    Model m;
    m.unit.SizeNo = 12;
    m.sections.NSec = 1;
    m.sections.SecType[1] = 13;
    m.catalogue.RsSec = db->OpenRecordset("Секции");
    ScriptedPrompt prompt;
    QuietCatalogueHost host;
    SectionCatalogueWindow w(m, prompt, host);
    w.show();
    EXPECT_FALSE(w.Tree(CatalogueTreeId::Upper)
                     ->findItems(QString::fromUtf8("V1 Вентиляторная секция"), Qt::MatchRecursive)
                     .isEmpty());
    EXPECT_TRUE(w.Tree(CatalogueTreeId::Lower)
                    ->findItems(QString::fromUtf8("V1 Вентиляторная секция"), Qt::MatchRecursive)
                    .isEmpty());
}

// Every name of the trees, each group opened and marked, stands whole in its
// tree: the tree does not scroll sideways while the picture column beside
// it has room to spare, as far as the screen holds the window; a screen too
// narrow for it has the window across its whole width. The window stays within
// the screen's width.
TEST_F(CatalogueWindowTest, TheTreesShowEveryNameWhole)
{
    // Long names, so the trees need more width than the short fixture names would.
    m.catalogue.RsSec = test::SectionTable({
        {12, "F5NC2", "Фильтр F5, нагреватель, фреоновый охладитель", 35, 14},
        {12, "V1", "Вентиляторная секция с выходом вверх", 14, 6},
        {12, "R6", "Рекуператор пластинчатый с байпасом", 55, 15},
    });
    SectionCatalogueWindow w(m, prompt, host);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const QRect free = w.screen()->availableGeometry();
    // Whether the window's least width fits the screen with 40 pixels to spare; the expected
    // result depends on this.
    const bool screenHoldsAll = w.minimumSizeHint().width() < free.width() - 40;
    for (CatalogueTreeId id : {CatalogueTreeId::Lower, CatalogueTreeId::Upper, CatalogueTreeId::Both}) {
        QTreeWidget* tree = w.Tree(id);
        // Every group is opened and every name made bold, so each name is measured at its widest
        // and the names inside groups are counted too.
        tree->expandAll();
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            QFont bold = (*it)->font(0);
            bold.setBold(true);
            (*it)->setFont(0, bold);
        }
        tree->setVisible(true);
        QApplication::processEvents();
        int cut = 0;
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            // The name's right edge is its item's left plus its advance in its own font; cut keeps
            // the largest overshoot past the viewport, so 0 or less means no name is cut.
            const int right = tree->visualItemRect(*it).left() + QFontMetrics((*it)->font(0)).horizontalAdvance((*it)->text(0));
            cut = std::max(cut, right - tree->viewport()->width());
        }
        if (screenHoldsAll) EXPECT_LE(cut, 0) << static_cast<int>(id) << ": a name is cut at the tree's edge";
        else EXPECT_GE(w.frameGeometry().width(), free.width() - 40) << "the names have the screen's whole width";
    }
    // Checked for every screen size: the frame, borders included, stays inside the screen's free
    // area on both sides.
    EXPECT_GE(w.frameGeometry().left(), free.left()) << "the window leaves the screen";
    EXPECT_LE(w.frameGeometry().right(), free.right()) << "the window leaves the screen";
}

} // namespace
} // namespace qo
