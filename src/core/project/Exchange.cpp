/*
 * Hands the unit to the outside world according to the unit family, the current edition and the
 * language flag: it builds the mail request, copies the drawing and opens a data-sheet window.
 * MailRequest feeds mnuMsg_Click and DrawingSurface feeds mnuCopyG_Click. A failure in either goes
 * to the prompt as an exclamation.
 */
#include "project/Exchange.h"

#include "program/Editions.h"
#include "texts/LangText.h"
#include "unit/OpenedUnitName.h"

namespace qo {
namespace {

const LangText kSubject{"Расчёт стоимости установки для ", "New unit "};
const LangText kBody{"Установка: ", "Unit: "};
const char* const kMailFailed = "Сообщение не отправлено из-за возникшей ошибки: ";
const LangText kNoMailHandler{"почтовая программа не открылась", "no mail handler could be opened"};
const LangText kCopyFailed{"Рисунок не скопирован в буфер обмена.", "The drawing was not copied to the clipboard."};

// Percent-encoding of a mailto header value: everything but the unreserved
// characters, byte by byte of the UTF-8 text.
std::string PercentEncoded(const std::string& text)
{
    // c >> 4 and c & 0x0F pick the two hex digits, so a blank (0x20) becomes %20. Each byte of a
    // multi-byte UTF-8 letter is encoded on its own.
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '.' || c == '_' || c == '~';
        if (plain) {
            out.push_back(ch);
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0x0F]);
        }
    }
    return out;
}

} // namespace

std::string MailRequest(const Model& m)
{
    const int lang = m.unit.LangEng;
    // Text1[1] is the customer line of the project information.
    const std::string subject = kSubject.In(lang) + m.view.info.Text1[1];
    const std::string body = kBody.In(lang) + ShownDesignation(m);
    return std::string("mailto:") + CurrentEdition(m).MailBox + "?subject=" + PercentEncoded(subject) +
           "&body=" + PercentEncoded(body);
}

void mnuMsg_Click(const Model& m, Shell& shell, Prompt& prompt)
{
    // Only a false from OpenUrl is reported; the message joins the fixed Russian head with the
    // reason in the user's language.
    if (!shell.OpenUrl(MailRequest(m)))
        prompt.Show(kMailFailed + std::string(kNoMailHandler.In(m.unit.LangEng)), PromptIcon::Exclamation);
}

std::string DrawingSurface(int unitType)
{
    switch (unitType) {
    case 0: case 8: return "Picture1";
    case 1: case 2: case 3: case 6: case 7: return "Picture2";
    default: return {};
    }
}

void mnuCopyG_Click(const Model& m, Clipboard& clipboard, Prompt& prompt)
{
    // The clipboard is cleared first, so a family without a drawing leaves it empty rather than
    // holding older content.
    clipboard.Clear();
    const std::string surface = DrawingSurface(m.unit.UnitType);
    // An empty surface is not a failure: nothing is copied and no prompt appears.
    if (!surface.empty() && !clipboard.SetDrawing(surface))
        prompt.Show(kCopyFailed.In(m.unit.LangEng), PromptIcon::Exclamation);
}

void mnuPrint_Click(Model& m, PrintWindows& windows)
{
    const int family = m.unit.UnitType;
    // The edition is tested before the family, so edition 5 opens the two-page sheet even for a
    // duct-line family.
    if (CurrentEdition(m).Index == 5) {
        windows.ShowPrintV();
    } else if (family == 0 || family == 8) {
        windows.ShowPrint();
    } else if (family != 5 && family >= 1 && family <= 7) {
        // PrnMode is 1 only while PrintPic runs and returns to 0 afterwards. A sheet left without
        // its print button sets it to 0.
        m.run.PrnMode = windows.ShowPrintVOV() ? 1 : 0;
        if (m.run.PrnMode == 1) {
            windows.PrintPic();
            m.run.PrnMode = 0;
        }
    }
}

} // namespace qo
