/*
 * Builds the texts of the family switch and the family loaders from Russian and English pairs
 * picked by langEng, along with the Combo5 entry lists by family and edition. A series-database
 * message is a file head from texts/CatalogueFaultText.h, then a tail saying why it failed, then
 * the tail saying the previous unit type stays. The main-catalogue message starts from
 * kDatabaseFailureText and adds the file, the table and the reason where they are known.
 */
#include "shell/LoaderTexts.h"

#include "texts/CatalogueFaultText.h"
#include "texts/LangText.h"

namespace qo {

namespace {

constexpr LangText kMissingOrDamaged{" не обнаружен или испорчен.", " is missing or damaged."};
constexpr LangText kInUse{" занят другой программой.", " is in use by another program."};
constexpr LangText kSeriesFailureTail{" Установки этого типа недоступны; остаётся прежний тип установок.",
                                      " These units are not available; the previous unit type stays selected."};
constexpr LangText kMainInUse{" занят другой программой! Закройте её и запустите программу снова.",
                              " is in use by another program! Close that program and start this one again."};

constexpr LangText kMainFailurePlace{"\nФайл ", "\nFile "};
constexpr LangText kMainFailureTable{", таблица \"", ", table \""};


constexpr LangText kLengthMetres{"Длина установки, м", "Length, m"};
constexpr LangText kLengthMillimetres{"Длина, мм", "Length, mm"};

// Duct-line option entries per edition: index 0 editions 0..2 (and any other
// index), 1 edition 3, 2 edition 4, 3 edition 5.
using EditionEntries = std::array<std::vector<std::string>, 4>;
const EditionEntries kRoundLine{{{"Канальный VIR"}, {"Канальный CIQ"}, {"Канальный XOG"}, {"Канальный JO"}}};
const EditionEntries kRectangularLine{{{"Кан. VOV", "Кан. GIZ"}, {"Кан. IQ", "Кан. IQX"}, {"Кан. DIC"}, {"Кан. YB"}}};
const EditionEntries kSecondRectangularLine{{{"Кан. DIJ"}, {"Кан. DIJ"}, {"Кан. DIJ"}, {"Кан. GZ"}}};

// Maps an edition to its column of the tables above: editions 3, 4 and 5 go to columns 1, 2 and 3,
// and every other edition, a negative one too, goes to 0. So edition 4 lists the column-2 entries
// and edition 7 lists column 0.
int EditionColumn(int edition) { return edition >= 3 && edition <= 5 ? edition - 2 : 0; }

} // namespace

std::string SeriesDatabaseFailureText(int langEng, const std::string& fileName, bool inUse, const std::string& reason)
{
    // A reason is used only when the file is not in use. inUse with a reason still gives the
    // in-use message, and no reason gives the missing-or-damaged one.
    if (!inUse && !reason.empty())
        return RefusedCatalogueHead(langEng, fileName, reason) + "." + kSeriesFailureTail.In(langEng);
    return CatalogueFileHead(langEng, fileName) + (inUse ? kInUse : kMissingOrDamaged).In(langEng)
         + kSeriesFailureTail.In(langEng);
}

std::string MainDatabaseInUseText(int langEng, const std::string& fileName)
{
    return CatalogueFileHead(langEng, fileName) + kMainInUse.In(langEng);
}

std::string MainDatabaseFailureText(int langEng, const std::string& fileName, const std::string& table,
                                    const std::string& reason)
{
    // The head stays Russian whatever langEng is; only the file and table labels follow the
    // language. For table "Fan" and no reason, the text is the head, the file label and name, the
    // table label with "Fan" in quotes, and a final full stop.
    std::string text = std::string(kDatabaseFailureText) + kMainFailurePlace.In(langEng) + fileName;
    if (!table.empty()) text += kMainFailureTable.In(langEng) + table + "\"";
    if (!reason.empty()) text += ": " + reason;
    return text + ".";
}

std::string SeriesCatalogueFailureText(int langEng, const std::string& fileName, const CataloguePlace& place)
{
    return DamagedPlaceText(langEng, fileName, place) + "." + kSeriesFailureTail.In(langEng);
}

std::string UnitLengthCaption(int langEng, bool inMetres)
{
    return (inMetres ? kLengthMetres : kLengthMillimetres).In(langEng);
}

std::vector<std::string> Combo5Entries(UnitFamily family, int edition, int langEng)
{
    switch (family) {
    // Each duct line returns a copy of its edition's column. The rectangular line lists two
    // entries in columns 0 and 1 and one entry in the others.
    case UnitFamily::RoundLine: return kRoundLine[EditionColumn(edition)];
    case UnitFamily::RectangularLine: return kRectangularLine[EditionColumn(edition)];
    case UnitFamily::SecondRectangularLine: return kSecondRectangularLine[EditionColumn(edition)];
    case UnitFamily::Monoblock: return {"Напольный", "Подвесной"}; // Russian in either language
    // Only langEng 1 gives the English entries; any other value gives the Russian ones.
    case UnitFamily::Compact: return langEng == 1 ? std::vector<std::string>{"Floor", "Ceiling"}
                                                  : std::vector<std::string>{"Напольный", "Подвесной"};
    default: return {};
    }
}

} // namespace qo
