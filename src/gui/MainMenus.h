#pragma once
// The main window's menu tree and toolbar as the window is built. Menu items
// are QActions named by their menu name ("mnuRun"), menu titles QMenus
// ("mnuProject"), the family entries "mnuU_0".."mnuU_8", toolbar buttons
// "Toolbar1_Button<n>" counted from 1. Every command runs through one
// handler by its menu name.
#include <QString>
#include <array>
#include <functional>
#include <map>
#include <string>

class QKeyEvent;
class QMenu;
class QMenuBar;
class QToolBar;
class QAction;

namespace qo {

struct MainMenus {
    std::map<std::string, QAction*> items;       // commands by menu name
    std::map<std::string, QMenu*> menus;         // menu titles by menu name
    std::map<std::string, std::string> parents;  // the menu each command or menu stands in; none for the menu bar's
    std::array<QAction*, 9> mnuU{};              // unit-family entries
    std::array<QAction*, 17> buttons{};          // toolbar buttons 1..16 (separators too)
};

// Whether the command or menu of that name is offered: it (unless hidden)
// and every menu it stands in are enabled, as the menu bar shows them. Every
// other route to a command (toolbar, shortcut, the drawings' keys, clicks
// and pop-ups) is held exactly when its menu does not offer it.
bool Offers(const MainMenus& menus, const std::string& name);

// Whether a key press is the shortcut of one of the menu commands.
bool IsMenuShortcut(const MainMenus& menus, const QKeyEvent& key);

using CommandHandler = std::function<void(const std::string& command)>;
using FamilyHandler = std::function<void(int index)>;

// Builds the menu tree into `bar` (the window's menu bar) and the buttons
// into `toolbar`. A menu item runs `command` with its name when it is
// triggered, or its key is pressed, also while the item is hidden (New's
// Ctrl+N); a family entry
// runs `family` with its index; a toolbar button runs `command` with the
// name of its command, which the handler runs only when Offers holds.
MainMenus BuildMainMenus(QMenuBar* bar, QToolBar* toolbar, const CommandHandler& command, const FamilyHandler& family);

// The command a toolbar button runs; empty for separators and other indexes.
std::string ToolbarCommand(int index);

} // namespace qo
