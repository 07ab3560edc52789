/*
 * Builds the main window's menu bar from the kMenu table and its toolbar from kButtons, recording
 * every action in a MainMenus. Each table row is built in order: titles become QMenus, commands
 * become QActions, and every triggered command calls one handler with its menu name. The menu
 * named mnuNewU then gets nine checkable family entries. Offers walks the recorded parent chain to
 * decide whether a command is available, and IsMenuShortcut matches a key press against the
 * commands' shortcuts.
 */
#include "MainMenus.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>
#include <QWidget>

namespace qo {
namespace {

// Bit flags: Hidden | Disabled (3) builds an entry that is both hidden and disabled.
enum Built { Shown = 0, Hidden = 1, Disabled = 2 };

// One row of kMenu. A parent must appear as a row before any of its children, because
// BuildMainMenus looks it up with at().
struct MenuItemDef {
    const char* parent; // menu title it belongs to; nullptr: the menu bar
    const char* name;   // nullptr: a separator
    const char* caption;
    const char* shortcut;
    int built;          // Built flags
    bool submenu;
};

// The menu tree in the window's order. The family entries go into mnuNewU.
const MenuItemDef kMenu[] = {
    {nullptr, "mnuProject", "Проект/Установка", nullptr, Shown, true},
    {"mnuProject", "mnuNew", "Новый проект", "Ctrl+N", Hidden, false},
    {"mnuProject", "mnuNewU", "Новая установка", nullptr, Shown, true},
    {"mnuProject", "mnuOpen", "Открыть", "Ctrl+O", Shown, false},
    {"mnuProject", "mnuSave", "Сохранить", "Ctrl+S", Disabled, false},
    {"mnuProject", nullptr, nullptr, nullptr, Shown, false},
    {"mnuProject", "mnuInfo", "Информация", "Ctrl+I", Shown, false},
    {"mnuProject", nullptr, nullptr, nullptr, Shown, false},
    {"mnuProject", "mnuCopyG", "Копирование граф. обл.", "Ctrl+G", Shown, false},
    {"mnuProject", nullptr, nullptr, nullptr, Shown, false},
    {"mnuProject", "mnuPrint", "Печать", "Ctrl+P", Shown, false},
    {"mnuProject", nullptr, nullptr, nullptr, Shown, false},
    {"mnuProject", "mnuMsg", "Отправить сообщение", "Ctrl+M", Shown, false},
    {"mnuProject", nullptr, nullptr, nullptr, Shown, false},
    {"mnuProject", "mnuExit", "Выход", "Ctrl+E", Shown, false},
    {nullptr, "mnuEdit", "Редактирование", nullptr, Shown, true},
    {"mnuEdit", "mnuAdd", "Добавить секцию", "F7", Shown, false},
    {"mnuEdit", "mnuDel0", "Удалить", nullptr, Shown, true},
    {"mnuDel0", "mnuDel", "Удалить секцию", nullptr, Shown, false},
    {"mnuDel0", "mnuDelAll", "Удалить все секции", "Shift+Del", Shown, false},
    {"mnuEdit", nullptr, nullptr, nullptr, Shown, false},
    {"mnuEdit", "mnuMove0", "Переместить элемент", nullptr, Shown, true},
    {"mnuMove0", "mnuMoveR", "Вправо >", nullptr, Shown, false},
    {"mnuMove0", "mnuMoveL", "< Влево", nullptr, Shown, false},
    {"mnuEdit", nullptr, nullptr, nullptr, Shown, false},
    {"mnuEdit", "mnuProp", "Свойства", "F3", Shown, false},
    {nullptr, "mnuR", "Расчёты", nullptr, Shown, true},
    {"mnuR", "mnuRasch", "Расчёт элемента", nullptr, Shown, false},
    {"mnuR", "mnuAcoustic", "Акустический расчёт", nullptr, Disabled, false},
    {"mnuR", nullptr, nullptr, nullptr, Shown, false},
    {"mnuR", "mnuRun", "Расчёт", "F5", Shown, false},
    {nullptr, "mnuOptions", "Опции", nullptr, Shown, true},
    {"mnuOptions", "mnuNastr", "Настройка", "F2", Shown, false},
    {nullptr, "mnuHelp", "Помощь", nullptr, Shown, true},
    {"mnuHelp", "mnuSpravka", "Справка     F1", nullptr, Hidden, false},
    {"mnuHelp", nullptr, nullptr, nullptr, Shown, false},
    {"mnuHelp", "mnuAbout", "О программе", nullptr, Shown, false},
};

// index must lie in 1..16, because it indexes MainMenus::buttons, which has 17 slots with slot 0
// unused.
struct ButtonDef {
    int index;
    const char* caption; // nullptr: a separator
    const char* tooltip;
    const char* command;
    QStyle::StandardPixmap picture;
};

const ButtonDef kButtons[] = {
    {1, "Создать", "", "mnuNew", QStyle::SP_FileIcon},
    {2, "Открыть", "Открыть, экспорт и импорт проектов", "mnuOpen", QStyle::SP_DialogOpenButton},
    {3, "Записать", "", "mnuSave", QStyle::SP_DialogSaveButton},
    {4, nullptr, nullptr, nullptr, QStyle::SP_CustomBase},
    {5, "Печать", "", "mnuPrint", QStyle::SP_FileDialogDetailedView},
    {6, nullptr, nullptr, nullptr, QStyle::SP_CustomBase},
    {7, "Отправить", "Отправить результаты или написать письмо", "mnuMsg", QStyle::SP_CommandLink},
    {8, nullptr, nullptr, nullptr, QStyle::SP_CustomBase},
    {9, "Инфо", "", "mnuInfo", QStyle::SP_FileDialogInfoView},
    {10, nullptr, nullptr, nullptr, QStyle::SP_CustomBase},
    {11, "Добавить", "Добавить секцию", "mnuAdd", QStyle::SP_FileDialogNewFolder},
    {12, nullptr, nullptr, nullptr, QStyle::SP_CustomBase},
    {13, "Влево", "Переместить секцию влево", "mnuMoveL", QStyle::SP_ArrowLeft},
    {14, "Вправо", "Переместить секцию вправо", "mnuMoveR", QStyle::SP_ArrowRight},
    {15, nullptr, nullptr, nullptr, QStyle::SP_CustomBase},
    {16, "Расчёт", "", "mnuRun", QStyle::SP_MediaPlay},
};

// Separators are stored in buttons too, but they get no icon and no handler.
void BuildToolbar(QToolBar* toolbar, MainMenus& built, const CommandHandler& command)
{
    for (const ButtonDef& b : kButtons) {
        QAction* action = b.caption == nullptr ? toolbar->addSeparator() : toolbar->addAction(QString::fromUtf8(b.caption));
        action->setObjectName(QStringLiteral("Toolbar1_Button%1").arg(b.index));
        built.buttons[static_cast<std::size_t>(b.index)] = action;
        if (b.caption == nullptr) continue;
        action->setIcon(QApplication::style()->standardIcon(b.picture));
        action->setToolTip(QString::fromUtf8(b.tooltip));
        const int index = b.index;
        // Only the index is captured; ToolbarCommand turns it into a command name when the button
        // is clicked.
        QObject::connect(action, &QAction::triggered, toolbar, [command, index] { command(ToolbarCommand(index)); });
    }
}

// A hidden menu entry takes no keys: while it is hidden, its key belongs to
// a stand-in on the window, which runs the same command, so that the key
// works whether or not the menu shows the entry.
void KeepKeyWhileHidden(QWidget* window, QAction* entry, const std::string& name, const CommandHandler& command)
{
    auto* key = new QAction(window);
    key->setObjectName(QStringLiteral("Key_%1").arg(entry->objectName()));
    window->addAction(key);
    const auto follow = [entry, key] { key->setShortcut(entry->isVisible() ? QKeySequence() : entry->shortcut()); };
    QObject::connect(entry, &QAction::visibleChanged, key, follow);
    QObject::connect(key, &QAction::triggered, window, [command, name] { command(name); });
    follow();
}

} // namespace

// Walks from the name up through parents to a menu-bar title. For mnuDel it checks mnuDel, then
// mnuDel0, then mnuEdit, and it returns false as soon as any step is unknown or visible but
// disabled. An empty name is offered, since the loop never runs.
bool Offers(const MainMenus& menus, const std::string& name)
{
    for (std::string at = name; !at.empty();) {
        const auto item = menus.items.find(at);
        const auto menu = menus.menus.find(at);
        const QAction* action = item != menus.items.end()  ? item->second
                                : menu != menus.menus.end() ? menu->second->menuAction()
                                                            : nullptr;
        // A hidden action is disabled by Qt whatever its state: a hidden
        // command (New, Help) is reached by its other routes alone.
        if (action == nullptr || (action->isVisible() && !action->isEnabled())) return false;
        const auto parent = menus.parents.find(at);
        at = parent != menus.parents.end() ? parent->second : std::string();
    }
    return true;
}

bool IsMenuShortcut(const MainMenus& menus, const QKeyEvent& key)
{
    // Only the key combination is compared, so a press matches a shortcut of exactly one key
    // sequence element.
    const QKeySequence pressed(key.keyCombination());
    // Only command items are searched, not menu titles. Hidden or disabled items still count.
    for (const auto& [name, action] : menus.items)
        if (!action->shortcut().isEmpty() && action->shortcut() == pressed) return true;
    return false;
}

std::string ToolbarCommand(int index)
{
    // Returns the first row with this index; separator rows have no command, so they give an empty
    // name.
    for (const ButtonDef& b : kButtons)
        if (b.index == index && b.command != nullptr) return b.command;
    return {};
}

MainMenus BuildMainMenus(QMenuBar* bar, QToolBar* toolbar, const CommandHandler& command, const FamilyHandler& family)
{
    MainMenus built;
    for (const MenuItemDef& item : kMenu) {
        // at() throws if the parent title has not been built yet. Separator rows must name a
        // parent, because the null check only happens at addSeparator.
        QMenu* parent = item.parent != nullptr ? built.menus.at(item.parent) : nullptr;
        if (item.name == nullptr) {
            parent->addSeparator();
            continue;
        }
        // Top-level titles get no parents entry, which is where Offers stops climbing.
        if (item.parent != nullptr) built.parents[item.name] = item.parent;
        QAction* action = nullptr;
        if (item.submenu) {
            QMenu* menu = parent != nullptr ? parent->addMenu(QString::fromUtf8(item.caption))
                                            : bar->addMenu(QString::fromUtf8(item.caption));
            menu->setObjectName(QString::fromUtf8(item.name));
            built.menus[item.name] = menu;
            action = menu->menuAction();
        } else {
            action = parent->addAction(QString::fromUtf8(item.caption));
            action->setObjectName(QString::fromUtf8(item.name));
            if (item.shortcut != nullptr) action->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
            const std::string name = item.name;
            QObject::connect(action, &QAction::triggered, bar, [command, name] { command(name); });
            built.items[item.name] = action;
        }
        // Both flags are applied after the action exists, so a hidden submenu title hides its
        // whole menu.
        action->setVisible((item.built & Hidden) == 0);
        action->setEnabled((item.built & Disabled) == 0);
        if (item.shortcut != nullptr) KeepKeyWhileHidden(bar->parentWidget(), action, item.name, command);
    }
    // The nine family entries start with empty captions, and each calls family with its index 0 to
    // 8.
    QMenu* families = built.menus.at("mnuNewU");
    for (int i = 0; i < 9; ++i) {
        QAction* entry = families->addAction(QString());
        entry->setObjectName(QStringLiteral("mnuU_%1").arg(i));
        entry->setCheckable(true);
        QObject::connect(entry, &QAction::triggered, bar, [family, i] { family(i); });
        built.mnuU[static_cast<std::size_t>(i)] = entry;
    }
    // The toolbar is built last; its buttons are stored in the same MainMenus that is returned.
    BuildToolbar(toolbar, built, command);
    return built;
}

} // namespace qo
