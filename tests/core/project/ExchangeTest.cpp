// The mail request, the clipboard copy and the choice of the data sheet.
#include "project/Exchange.h"

#include <gtest/gtest.h>

namespace qo {
namespace {

// The text a mail handler reads from a percent-encoded address.
std::string Decoded(const std::string& url)
{
    // Each '%' followed by two hex digits becomes that one byte, so UTF-8 text escaped byte by
    // byte comes back whole; every other character is copied.
    std::string out;
    for (std::size_t i = 0; i < url.size(); ++i) {
        if (url[i] == '%' && i + 2 < url.size()) {
            out.push_back(static_cast<char>(std::stoi(url.substr(i + 1, 2), nullptr, 16)));
            i += 2;
        } else {
            out.push_back(url[i]);
        }
    }
    return out;
}

// Records both desktop services: OpenUrl calls land in urls, clipboard calls in log in their
// order, and opens and copies choose what the calls return.
class RecordingDesktop : public Shell, public Clipboard {
public:
    bool OpenUrl(const std::string& url) override
    {
        urls.push_back(url);
        return opens;
    }
    void SetText(const std::string& text) override { log.push_back("text " + text); }
    void Clear() override { log.push_back("clear"); }
    bool SetDrawing(const std::string& surface) override
    {
        log.push_back(surface);
        return copies;
    }
    std::vector<std::string> urls, log;
    bool opens = true, copies = true;
};

TEST(MailRequest, NamesTheCustomerAndTheDesignationInEitherLanguage)
{
    // Editions 0 and 2 share one address; an empty customer leaves the subject ending in its last
    // word and a space.
    const struct {
        int lang, edition;
        const char* customer;
        const char* designation;
        std::string text;
    } cases[] = {
        {1, 0, "ABC", "D1", "mailto:zakaz@tavo.example?subject=New unit ABC&body=Unit: D1"},
        {0, 2, "", "DOZ12L/V.3.", "mailto:zakaz@tavo.example?subject=Расчёт стоимости установки для &body=Установка: DOZ12L/V.3."},
        {1, 3, "", "X", "mailto:zakaz@qir.example?subject=New unit &body=Unit: X"},
        {0, 4, "Школа", "X", "mailto:zakaz@omb.example?subject=Расчёт стоимости установки для Школа&body=Установка: X"},
        {1, 5, "Q", "X", "mailto:zakaz@salmik.example?subject=New unit Q&body=Unit: X"},
        // An opened unit's status: the request names the unit, not the words of the open.
        {0, 0, "", "Открыта установка: JXO 80-40 V1.KR315-2(N)",
         "mailto:zakaz@tavo.example?subject=Расчёт стоимости установки для &body=Установка: JXO 80-40 V1.KR315-2(N)"},
    };
    // Comparing decoded text keeps these cases free of how characters are escaped; the next test
    // checks the escaping itself.
    for (const auto& c : cases) {
        Model m;
        m.unit.LangEng = static_cast<std::uint8_t>(c.lang);
        m.view.settings.Combo2 = c.edition;
        m.view.info.Text1[1] = c.customer;
        m.view.main.StatusBar1Panel[1] = c.designation;
        EXPECT_EQ(Decoded(MailRequest(m)), c.text);
    }
}

TEST(MailRequest, TextsCannotAddFieldsToTheAddress)
{
    Model m;
    m.unit.LangEng = 1;
    m.view.info.Text1[1] = "A&cc=x@y.z?#";
    m.view.main.StatusBar1Panel[1] = "P 1+2";
    const std::string url = MailRequest(m);
    // Only the "?subject=" and "&body=" separators stay literal: spaces, '&', '=', '@', '?', '#',
    // '+' and ':' from the texts are escaped, so the customer's "&cc=" cannot open a field.
    EXPECT_EQ(url, "mailto:zakaz@tavo.example?subject=New%20unit%20A%26cc%3Dx%40y.z%3F%23&body=Unit%3A%20P%201%2B2");
}

TEST(MailRequest, SendHandsTheAddressToTheDesktopAndReportsAFailure)
{
    Model m;
    RecordingDesktop desktop;
    ScriptedPrompt prompt;
    // A model left as constructed, with the shell opening the address: no prompt appears.
    mnuMsg_Click(m, desktop, prompt);
    ASSERT_EQ(desktop.urls.size(), 1u);
    EXPECT_EQ(desktop.urls[0], MailRequest(m));
    EXPECT_TRUE(prompt.shown.empty());
    desktop.opens = false;
    m.unit.LangEng = 1;
    mnuMsg_Click(m, desktop, prompt);
    ASSERT_EQ(prompt.shown.size(), 1u);
    // The failure message starts in Russian even with LangEng set to 1.
    EXPECT_EQ(prompt.shown[0].text.rfind("Сообщение не отправлено из-за возникшей ошибки: ", 0), 0u);
    EXPECT_EQ(prompt.shown[0].icon, PromptIcon::Exclamation);
}

TEST(ClipboardCopy, TakesTheDrawingOfTheFamily)
{
    // The drawing for UnitType 0 to 8; an empty entry means families 4 and 5 only clear the
    // clipboard.
    const char* surfaces[] = {"Picture1", "Picture2", "Picture2", "Picture2", "", "", "Picture2", "Picture2", "Picture1"};
    for (int family = 0; family <= 8; ++family) {
        Model m;
        m.unit.UnitType = static_cast<std::uint8_t>(family);
        RecordingDesktop clipboard;
        ScriptedPrompt prompt;
        mnuCopyG_Click(m, clipboard, prompt);
        // The clipboard is cleared before the drawing is set.
        std::vector<std::string> expected{"clear"};
        if (*surfaces[family] != '\0') expected.push_back(surfaces[family]);
        EXPECT_EQ(clipboard.log, expected) << family;
        EXPECT_TRUE(prompt.shown.empty());
    }
}

TEST(ClipboardCopy, AFailureIsReported)
{
    Model m;
    RecordingDesktop clipboard;
    // SetDrawing now returns false, which yields one prompt with an exclamation icon.
    clipboard.copies = false;
    ScriptedPrompt prompt;
    mnuCopyG_Click(m, clipboard, prompt);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].icon, PromptIcon::Exclamation);
}

// Logs each print window opened; ShowPrintVOV returns printAsked, which the cases show decides
// whether PrintPic follows.
class RecordingSheets : public PrintWindows {
public:
    void ShowPrintV() override { log.push_back("frmPrintV"); }
    void ShowPrint() override { log.push_back("frmPrint"); }
    bool ShowPrintVOV() override
    {
        log.push_back("frmPrintVOV");
        return printAsked;
    }
    void PrintPic() override { log.push_back("PrintPic"); }
    std::vector<std::string> log;
    bool printAsked = false;
};

TEST(PrintDispatch, OpensTheSheetOfTheEditionAndFamily)
{
    using Log = std::vector<std::string>;
    // Edition 5 opens frmPrintV whatever the family; edition 0 with family 0 and edition 4 with
    // family 8 open frmPrint; families 3, 4 and 7 otherwise open frmPrintVOV, printing only when
    // asked; edition 0 with family 5 opens nothing.
    const struct {
        int edition, family;
        bool printAsked;
        Log log;
    } cases[] = {
        {5, 3, true, {"frmPrintV"}},        {5, 5, false, {"frmPrintV"}},
        {0, 0, false, {"frmPrint"}},        {4, 8, false, {"frmPrint"}},
        {0, 3, false, {"frmPrintVOV"}},     {3, 7, true, {"frmPrintVOV", "PrintPic"}},
        {0, 4, true, {"frmPrintVOV", "PrintPic"}}, {0, 5, true, {}},
    };
    for (const auto& c : cases) {
        Model m;
        m.view.settings.Combo2 = c.edition;
        m.unit.UnitType = static_cast<std::uint8_t>(c.family);
        RecordingSheets sheets;
        sheets.printAsked = c.printAsked;
        mnuPrint_Click(m, sheets);
        EXPECT_EQ(sheets.log, c.log) << c.edition << " " << c.family;
        // Each dispatch leaves PrnMode at 0.
        EXPECT_EQ(m.run.PrnMode, 0);
    }
}

} // namespace
} // namespace qo
