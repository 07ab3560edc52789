#pragma once
// The ways out of a window that the walks of typed entry boxes take, with
// the names their failures give.
namespace qo::test {

enum class Way { Tab, Ok, Enter, CloseBox, OtherTab, OtherElement, NextPage, PreviousPage, Escape };

inline const char* WayName(Way way)
{
    switch (way) {
    case Way::Tab: return "Tab";
    case Way::Ok: return "OK";
    case Way::Enter: return "Enter";
    case Way::CloseBox: return "the close box or Alt+F4";
    case Way::OtherTab: return "another section's tab";
    case Way::OtherElement: return "another element";
    case Way::NextPage: return "the next page";
    case Way::PreviousPage: return "the previous page";
    case Way::Escape: return "Escape";
    }
    return "";
}

} // namespace qo::test
