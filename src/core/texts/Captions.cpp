/*
 * Holds every window caption in Russian and English, plus a table of controls that take the
 * caption of another control. For a language, the rows come first in table order, then each copy
 * is appended with the text of its source, found by searching the list built so far from its end.
 * Each language's list is built once, on first use, and kept for the life of the program. The file
 * also gives the fixed entries of the duct-shape, language and office lists.
 */
#include "texts/Captions.h"

namespace qo {

namespace {

// Each row names a window, a control, a tab number and the Russian and English texts. Where both
// texts are the same Russian words (the section and element property windows' own rows, the damper
// drive page), the caption stays Russian in English. Only the TabStrip1 row has a tab other than
// 0, and copies never take their text from it. Row order matters only through the copies, which
// search the resolved list from its end.
const std::vector<CaptionRow> kCaptions = {
    // Main window. Toolbar button 1 keeps "Создать"; the unit-family menu
    // is captioned by the edition.
    {"frmQO", "mnuProject", 0, "Проект/Установка", "Project/Unit"},
    {"frmQO", "mnuNew", 0, "Новый проект", "New project"},
    {"frmQO", "mnuNewU", 0, "Новая установка", "New Unit"},
    {"frmQO", "mnuOpen", 0, "Открыть", "Open"},
    {"frmQO", "mnuSave", 0, "Сохранить", "Save"},
    {"frmQO", "mnuInfo", 0, "Информация", "Info"},
    {"frmQO", "mnuCopyG", 0, "Копирование граф. обл.", "Copy Scrn"},
    {"frmQO", "mnuPrint", 0, "Печать", "Print"},
    {"frmQO", "mnuMsg", 0, "Отправить сообщение", "Send Msg"},
    {"frmQO", "mnuExit", 0, "Выход", "Exit"},
    {"frmQO", "mnuEdit", 0, "Редактирование", "Edit"},
    {"frmQO", "mnuAdd", 0, "Добавить секцию", "Add Sec."},
    {"frmQO", "mnuDel0", 0, "Удалить", "Del"},
    {"frmQO", "mnuDel", 0, "Удалить секцию", "Del Sec."},
    {"frmQO", "mnuDelAll", 0, "Удалить все секции", "Del All"},
    {"frmQO", "mnuMove0", 0, "Переместить элемент", "Moving"},
    {"frmQO", "mnuMoveR", 0, "Вправо >", "Move R >"},
    {"frmQO", "mnuMoveL", 0, "< Влево", "< Move L"},
    {"frmQO", "mnuProp", 0, "Свойства", "Properties"},
    {"frmQO", "mnuR", 0, "Расчёты", "Calculation"},
    {"frmQO", "mnuRasch", 0, "Расчёт элемента", "Analysis Section"},
    {"frmQO", "mnuAcoustic", 0, "Акустический расчёт", "Acoustics"},
    {"frmQO", "mnuRun", 0, "Расчёт", "Run"},
    {"frmQO", "mnuOptions", 0, "Опции", "Options"},
    {"frmQO", "mnuNastr", 0, "Настройка", "Settings"},
    {"frmQO", "mnuHelp", 0, "Помощь", "?"},
    {"frmQO", "mnuSpravka", 0, "Справка", "Help"},
    {"frmQO", "mnuAbout", 0, "О программе", "About"},
    {"frmQO", "Frame2", 0, "Исходные данные", "Input Data"},
    {"frmQO", "Frame7_0", 0, "Приток", "Supply"},
    {"frmQO", "Frame7_1", 0, "Вытяжка", "Exhaust"},
    {"frmQO", "Label2", 0, "Производительность, м3/ч", "Air flow, m3/h"},
    {"frmQO", "Label9", 0, "Свободный напор, Па", "Pressure, Pa"},
    {"frmQO", "Label16", 0, "Дорегулирование, Па", "Add.Press.Drop, Pa"},
    {"frmQO", "Label8", 0, "Скорость в сечении теплообменника, м/с", "Coil Velocity, m/s"},
    {"frmQO", "Label15", 0, "Скорость в основном сечении, м/с", "Velocity, m/s"},
    {"frmQO", "Frame5", 0, "Результаты подбора", "Working Data"},
    {"frmQO", "Label6", 0, "Производ., м3/ч", "Air Flow, m3/h"},
    {"frmQO", "Label3", 0, "Стат. давл., Па", "St.Pressure, Pa"},
    {"frmQO", "Label11", 0, "Потери давл. в установке, Па", "Pressure Drop, Pa"},
    {"frmQO", "Label12", 0, "Св. напор, Па", "Pressure Free, Pa"},
    {"frmQO", "Label7", 0, "Мощность, кВт", "Power, kW"},
    {"frmQO", "Label13", 0, "Масса, кг", "Mass, kg"},
    {"frmQO", "Label19", 0, "Выт. верх.", "Exg. Top"},
    {"frmQO", "Label5", 0, "Типоразмер", "Size"},
    {"frmQO", "Label17", 0, "Сторона обслуживания", "Side"},
    {"frmQO", "Label1", 0, "Прит. нижн.", "In. Lower"},
    {"frmQO", "Toolbar1_Button2", 0, "Открыть", "Open"},
    {"frmQO", "Toolbar1_Button3", 0, "Записать", "Save"},
    {"frmQO", "Toolbar1_Button5", 0, "Печать", "Print"},
    {"frmQO", "Toolbar1_Button7", 0, "Отправить", "Send Msg"},
    {"frmQO", "Toolbar1_Button9", 0, "Инфо", "Info"},
    {"frmQO", "Toolbar1_Button11", 0, "Добавить", "Add"},
    {"frmQO", "Toolbar1_Button13", 0, "Влево", "Left"},
    {"frmQO", "Toolbar1_Button14", 0, "Вправо", "Right"},
    {"frmQO", "Toolbar1_Button16", 0, "Расчёт", "Run"},

    // Settings window.
    {"frmNastr", "", 0, "Настройка", "Settings"},
    {"frmNastr", "Frame2", 0, "Исполнитель", "Executor"},
    {"frmNastr", "Label8", 0, "Организация", "Org."},
    {"frmNastr", "Label7", 0, "Отдел", "Division"},
    {"frmNastr", "Label6", 0, "ФИО", "Name"},
    {"frmNastr", "Label5", 0, "Тел.", "Tel."},
    {"frmNastr", "Frame11", 0, "Допускаемое дросселирование, Па", "Allowable Pressure Loss, Pa"},
    {"frmNastr", "Label24", 0, "Канальные установки", "Channel Units"},
    {"frmNastr", "Label26", 0, "Малые изолированные установки", "Small Channel Units"},
    {"frmNastr", "Frame3", 0, "Доп. откл. от тр. параметров, %", "Deviation, %"},
    {"frmNastr", "Label23", 0, "Центральные кондиционеры", "AHU"},
    {"frmNastr", "Label25", 0, "Варианты подбора канальных систем", "Options For Channel Units"},
    {"frmNastr", "Frame1", 0, "Параметры по умолчанию", "Default"},
    {"frmNastr", "Frame4", 0, "Нагреватель", "Heating"},
    {"frmNastr", "Frame5", 0, "Воздух", "Air"},
    {"frmNastr", "Frame6", 0, "Вода", "Water"},
    {"frmNastr", "Label2", 0, "tвх", "tin"},
    {"frmNastr", "Label10", 0, "tвых", "tout"},
    {"frmNastr", "Frame7", 0, "Охладитель", "Cooling"},
    {"frmNastr", "Frame10", 0, "Фреон R22", "DX, R22"},
    {"frmNastr", "Label18", 0, "Процент рециркуляции, %", "Recirculation, %"},
    {"frmNastr", "Check1", 0, "Автоперенос температуры в теплообменник после рекуператора (регенератора)", "Autotemperature"},
    {"frmNastr", "Check3", 0, "Создавать файлы с уникальным именем установки", "Unique Unit Namefiles"},
    {"frmNastr", "Command1", 0, "Да", "Ok"},

    // Section catalogue.
    {"frmAdd", "", 0, "Добавить секцию", "Adding section"},
    {"frmAdd", "TabStrip1", 1, "Нижняя", "Lower"},
    {"frmAdd", "Frame1", 0, "Концевые элементы", "End Elements"},
    {"frmAdd", "Frame2", 0, "Гориз. лев.", "Horiz. Left"},
    {"frmAdd", "Frame3", 0, "Гориз. прав.", "Horiz. Right"},
    {"frmAdd", "Frame4", 0, "Верх. лев. (сбоку)", "Top. Left (Side)"},
    {"frmAdd", "Frame5", 0, "Верх. прав. (сбоку)", "Top. Right (Side)"},
    {"frmAdd", "Check2_0", 0, "Заслонка", "Damper"},
    {"frmAdd", "Check2_1", 0, "Гибкая вставка", "Flex. insert"},
    {"frmAdd", "Check1", 0, "Двухэтажная установка", "2 Level"},
    {"frmAdd", "Command2", 0, "Нет", "No"},

    // Project information window.
    // Section properties window. Its humidifier page keeps its Russian captions;
    // captions that the English layout takes from other controls are written out.
    {"frmProp", "", 0, "Свойства секции", "Свойства секции"},
    {"frmProp", "Command4", 0, "По умолчанию", "Default"},
    {"frmProp", "Command3", 0, "Расчёт установки", "Run"},
    {"frmProp", "Command2", 0, "Расчёт элементов", "Select Sect."},
    {"frmProp", "Command1", 0, "Да", "Ok"},
    {"frmProp", "Frame8", 0, "Способ подбора вентилятора", "Selecting Method"},
    {"frmProp", "Frame12", 0, "Подтип секции", "Subtype"},
    {"frmProp", "Label80", 0, "Шум окр, дБ(A)<", "Noise R, dB(A)<"},
    {"frmProp", "Label81", 0, "Nном,  кВт <", "N,  kW <"},
    {"frmProp", "Label82", 0, "Nо, кВт <", "No,  kW <"},
    {"frmProp", "Frame1_6", 0, "Рекуператор/регенератор", "Recuperator/Regenerator"},
    {"frmProp", "Frame13", 0, "Расчёт", "Calculate"},
    {"frmProp", "Label78", 0, "tвх., гр.", "tin"},
    {"frmProp", "Label77", 0, "tвыт., гр.", "tout"},
    {"frmProp", "Label48", 0, "tвых., гр.", "tout"},
    {"frmProp", "Label88", 0, "КПД, %", "Efficiency, %"},
    {"frmProp", "Label33", 0, "Qр, кВт", "Q, kW"},
    {"frmProp", "Frame1_5", 0, "Смешение", "Mix"},
    {"frmProp", "Frame7", 0, "Расчёт смешивания", "Calculate"},
    {"frmProp", "Label28", 0, "tнаружн., гр.", "tout"},
    {"frmProp", "Label30", 0, "tрецирк., гр.", "tr"},
    {"frmProp", "Label31", 0, "% рецирк.", "%, mix"},
    {"frmProp", "Label35", 0, "tсм., гр.", "tmix"},
    {"frmProp", "Frame1_0", 0, "Вентилятор", "Fan"},
    {"frmProp", "Label64", 0, "Типоразмер установки", "Size"},
    {"frmProp", "Frame10", 0, "Параметры вентилятора", "Data"},
    {"frmProp", "Label50", 0, "Расход, м3/ч", "Air Flow, m3/h"},
    {"frmProp", "Label55", 0, "Стат. давл., Па", "St.Pressure, Pa"},
    {"frmProp", "Label57", 0, "tнагр", "t(h)"},
    {"frmProp", "Label75", 0, "dPуст, Па", "dP, Pa"},
    {"frmProp", "Label59", 0, "No, кВт", "No, kW"},
    {"frmProp", "Label61", 0, "no, об/мин", "no, rpm"},
    {"frmProp", "Frame11", 0, "Двигатель", "Engine"},
    {"frmProp", "Label65", 0, "Марка", "Name"},
    {"frmProp", "Label71", 0, "Nном, кВт (I, A)", "N, kW (i, A)"},
    {"frmProp", "Label69", 0, "n, об/мин", "n, rpm"},
    {"frmProp", "Frame1_2", 0, "Водяной воздухонагреватель", "Water Heater"},
    {"frmProp", "Frame2", 0, "Воздух", "Air"},
    {"frmProp", "Frame3", 0, "Вода", "Water"},
    {"frmProp", "Frame4", 0, "Вода", "Water"},
    {"frmProp", "Label4", 0, "tвх", "tin"},
    {"frmProp", "Label5", 0, "tвых", "tout"},
    {"frmProp", "Label63", 0, "Рядность", "Rows"},
    {"frmProp", "Label89", 0, "Мощность нагрева, кВт", "Q, kW"},
    {"frmProp", "Label22", 0, "Расход, м3/ч", "L, m3/h"},
    {"frmProp", "Label8", 0, "Потеря давления, кПа", "Drop, kPa"},
    {"frmProp", "Label24", 0, "Kv, м3/ч", "Kv, m3/h"},
    {"frmProp", "Frame1_1", 0, "Фильтр", "Filter"},
    {"frmProp", "Label2", 0, "Тип фильтра EU", "Type, EU"},
    {"frmProp", "Frame1_3", 0, "Воздухоохладитель", "Cooler"},
    {"frmProp", "Frame15", 0, "Воздух", "Air"},
    {"frmProp", "Frame6", 0, "Вода", "Water"},
    {"frmProp", "Label16", 0, "tвх", "tin"},
    {"frmProp", "Label18", 0, "tвых", "tout"},
    {"frmProp", "Label79", 0, "Рядность", "Rows"},
    {"frmProp", "Label90", 0, "Мощность охлаждения, кВт", "Q, kW"},
    {"frmProp", "Frame5", 0, "Вода", "Water"},
    {"frmProp", "Label42", 0, "Расход, м3/ч", "L, m3/h"},
    {"frmProp", "Label37", 0, "Потеря давления, кПа", "Drop, kPa"},
    {"frmProp", "Label44", 0, "Kv, м3/ч", "Kv, m3/h"},
    {"frmProp", "Frame14", 0, "Фреон", "Freon (DX)"},
    {"frmProp", "Frame9", 0, "Воздух", "Air"},
    {"frmProp", "Label34", 0, "Скорость в сечении, м/с", "Velocity, m/s"},
    {"frmProp", "Label29", 0, "Потеря давления, Па", "Pr. Drop, Pa"},
    {"frmProp", "Label26", 0, "Приток   Вытяжка", "Supply  Exhaust"},
    {"frmProp", "Frame1_4", 0, "Секция", "Section"},
    {"frmInfo", "Frame1", 0, "Проект", "Project"},
    {"frmInfo", "Label1_0", 0, "Наименование:", "Name:"},
    {"frmInfo", "Label1_1", 0, "Заказчик:", "Client:"},
    {"frmInfo", "Label1_2", 0, "Объект", "Subject"},
    {"frmInfo", "Label1_3", 0, "Адрес", "Adress"},
    {"frmInfo", "Label16", 0, "Обозначение установки (вентилятора) и примечание", "Note"},

    // Acoustic result window, captioned as its menu entry; the band headers are the same in both languages.
    {"frmAcoustic", "", 0, "Акустический расчёт", "Acoustics"},
    {"frmAcoustic", "Label45", 0, "Уровень звуковой мощности ( Li, дБ) в октавных полосах частот,  Гц",
     "Acoustic power ( Li, dB) in octave-frequency band,  Hz"},
    {"frmAcoustic", "Label9_0", 0, "Всас.", "In"},
    {"frmAcoustic", "Label11_0", 0, "Нагн.", "Out"},
    {"frmAcoustic", "Label13_0", 0, "Окруж.", "Ambient"},
    {"frmAcoustic", "Label42_0", 0, "Lсум, дБ(А)", "Lw, dB(a)"},
    {"frmAcoustic", "Label42_1", 0, "Lсум, дБ", "Lw, dB"},

    // Duct-line element picker.
    {"frmElem", "", 0, "Элементы", "Элементы"},
    {"frmElem", "Check1_0", 0, "Клапан (заслонка)", "Damper"},
    {"frmElem", "Check1_1", 0, "Фильтр", "Filter"},
    {"frmElem", "Check1_2", 0, "Воздухонагреватель", "Heater"},
    {"frmElem", "Check1_3", 0, "Воздухоохладитель", "Cooler"},
    {"frmElem", "Check1_4", 0, "Шумоглушитель", "Silencer"},
    {"frmElem", "Check1_5", 0, "Рекуператор", "Recuperator"},
    {"frmElem", "Check1_6", 0, "Смесительная секция", "Mix. section"},
    {"frmElem", "Check1_7", 0, "Обратный клапан", "Return Valve"},
    {"frmElem", "Option1_0", 0, "Клапан", "Damper"},
    {"frmElem", "Option1_1", 0, "Фильтр", "Filter"},
    {"frmElem", "Option1_2", 0, "Воздухонагреватель", "Heater"},
    {"frmElem", "Option1_3", 0, "Воздухоохладитель", "Cooler"},
    {"frmElem", "Option1_4", 0, "Шумоглушитель", "Silencer"},
    {"frmElem", "Option1_5", 0, "Рекуператор", "Recuperator"},
    {"frmElem", "Option1_6", 0, "Смесительная секция", "Mix. section"},
    {"frmElem", "Option1_7", 0, "Обратный клапан", "Return Valve"},
    {"frmElem", "Check2", 0, "Все элементы", "All"},
    {"frmElem", "Check5", 0, "Вытяжная система", "Exhaust System"},
    {"frmElem", "Label1", 0, "Кругл.", "Round"},
    {"frmElem", "Label2", 0, "Прямоуг.", "Rect."},
    {"frmElem", "Label3", 0, "Кругл.", "Round"},
    {"frmElem", "Label4", 0, "Прямоуг.", "Rect."},

    // Channel element properties window; the damper page has no English texts.
    {"frmPropVOV", "", 0, "Свойства элементов", "Свойства элементов"},
    {"frmPropVOV", "Frame1_0", 0, "Заслонка. Тип привода", "Заслонка. Тип привода"},
    {"frmPropVOV", "Option1_0", 0, "Без привода", "Без привода"},
    {"frmPropVOV", "Option1_1", 0, "3-позиционный, 24В", "3-позиционный, 24В"},
    {"frmPropVOV", "Option1_2", 0, "3-позиционный, 220В", "3-позиционный, 220В"},
    {"frmPropVOV", "Option1_3", 0, "Бесступенчатый, 24В", "Бесступенчатый, 24В"},
    {"frmPropVOV", "Option1_4", 0, "2-позиционный, 24В", "2-позиционный, 24В"},
    {"frmPropVOV", "Option1_5", 0, "2-позиционный, 220В", "2-позиционный, 220В"},
    {"frmPropVOV", "Frame1_1", 0, "Фильтр", "Filter"},
    {"frmPropVOV", "Option2_0", 0, "Карманный укороченный", "Pocket short"},
    {"frmPropVOV", "Option2_1", 0, "Карманный", "Pocket"},
    {"frmPropVOV", "Option2_2", 0, "Кассетный", "Cassette"},
    {"frmPropVOV", "Label1", 0, "Класс очистки", "Class"},
    {"frmPropVOV", "Label13", 0, "Степень загрязнения. %", "Pollution"},
    {"frmPropVOV", "Frame1_2", 0, "Воздухонагреватель", "Heater"},
    {"frmPropVOV", "Option3_0", 0, "Водяной", "Warter"},
    {"frmPropVOV", "Option3_1", 0, "Электрический", "Electrical"},
    {"frmPropVOV", "Frame2", 0, "Воздух", "Air"},
    {"frmPropVOV", "Label4", 0, "tвх", "tin"},
    {"frmPropVOV", "Label5", 0, "tвых", "tout"},
    {"frmPropVOV", "Frame3", 0, "Вода", "Warter"},
    {"frmPropVOV", "Label7", 0, "t1", "t1"},
    {"frmPropVOV", "Label6", 0, "t2", "t2"},
    {"frmPropVOV", "Label3", 0, "Мощность нагрева, кВт", "Power, kW"},
    {"frmPropVOV", "Frame1_3", 0, "Воздухоохладитель", "Cooler"},
    {"frmPropVOV", "Option4_0", 0, "Водяной", "Warter"},
    {"frmPropVOV", "Option4_1", 0, "Фреоновый", "Freon (DX)"},
    {"frmPropVOV", "Frame5", 0, "Воздух", "Air"},
    {"frmPropVOV", "Label11", 0, "tвх", "tin"},
    {"frmPropVOV", "Label10", 0, "tвых", "tout"},
    {"frmPropVOV", "Label23", 0, "φ1, %", "φ1, %"},
    {"frmPropVOV", "Frame4", 0, "Вода", "Warter"},
    {"frmPropVOV", "Label8", 0, "t1", "t1"},
    {"frmPropVOV", "Label9", 0, "t2", "t2"},
    {"frmPropVOV", "Frame10", 0, "Фреон R22", "Freon R22"},
    {"frmPropVOV", "Label12", 0, "t", "t"},
    {"frmPropVOV", "Frame1_4", 0, "Вентилятор", "Fan"},
    {"frmPropVOV", "Label16", 0, "Мягкие вставки", "Flex. connect."},
    {"frmPropVOV", "Frame1_5", 0, "Шумоглушитель", "Silencer"},
    {"frmPropVOV", "Label18", 0, "Длина, мм", "Long, mm"},
    {"frmPropVOV", "Frame1_6", 0, "Рекуператор", "Recuperator"},
    {"frmPropVOV", "Frame7", 0, "Приток", "Inlet"},
    {"frmPropVOV", "Label22", 0, "tн", "tout"},
    {"frmPropVOV", "Frame8", 0, "Вытяжка", "Outlet"},
    {"frmPropVOV", "Label27", 0, "tу", "tout"},
    {"frmPropVOV", "Label25", 0, "L, м3/ч", "L, m3/h"},
    {"frmPropVOV", "Frame1_7", 0, "Смешение", "Mix"},
    {"frmPropVOV", "Frame11", 0, "Приток", "Inlet"},
    {"frmPropVOV", "Label24", 0, "tн", "tout"},
    {"frmPropVOV", "Frame9", 0, "Вытяжка", "Outlet"},
    {"frmPropVOV", "Label19", 0, "%, рец.", "%, mix"},
    {"frmPropVOV", "Label14", 0, "tу", "tout"},
    {"frmPropVOV", "Command3", 0, "Расч.", "Calc."},
};

// Each entry gives a target window and control, then the source window and control whose caption
// it takes, in either language. For example frmAdd Check2_2 takes Check2_0's "Заслонка" or
// "Damper", and frmNastr Command2 takes Frame1's "Параметры по умолчанию" or "Default". Copies are
// resolved in this order, after all rows, so a source may be a row or any copy listed earlier.
const std::vector<CaptionCopy> kCopies = {
    {"frmNastr", "Label19", "frmNastr", "Label24"},
    {"frmNastr", "Label27", "frmNastr", "Label26"},
    {"frmNastr", "Frame9", "frmNastr", "Frame5"},
    {"frmNastr", "Frame8", "frmNastr", "Frame6"},
    {"frmNastr", "Label16", "frmNastr", "Label2"},
    {"frmNastr", "Label15", "frmNastr", "Label10"},
    {"frmNastr", "Command2", "frmNastr", "Frame1"},
    {"frmQO", "Label20", "frmQO", "Label19"},
    {"frmQO", "Label18", "frmQO", "Frame7_0"},
    {"frmQO", "Frame8", "frmQO", "Frame7_1"},
    {"frmAdd", "Check2_2", "frmAdd", "Check2_0"},
    {"frmAdd", "Check2_4", "frmAdd", "Check2_0"},
    {"frmAdd", "Check2_6", "frmAdd", "Check2_0"},
    {"frmAdd", "Check2_3", "frmAdd", "Check2_1"},
    {"frmAdd", "Check2_5", "frmAdd", "Check2_1"},
    {"frmAdd", "Check2_7", "frmAdd", "Check2_1"},
    {"frmAdd", "Command1", "frmNastr", "Command1"},
    {"frmElem", "Command1", "frmNastr", "Command1"},
    {"frmAcoustic", "Command1", "frmNastr", "Command1"},
    {"frmPropVOV", "Command1", "frmNastr", "Command1"},
    {"frmInfo", "Frame2", "frmNastr", "Frame2"},
    {"frmInfo", "Label8_0", "frmNastr", "Label8"},
    {"frmInfo", "Label8_1", "frmNastr", "Label7"},
    {"frmInfo", "Label8_2", "frmNastr", "Label6"},
    {"frmInfo", "Label8_3", "frmNastr", "Label5"},
};

// Only 0 selects Russian; 1, or any other value, selects English.
std::string_view InLanguage(const CaptionRow& row, int langEng) { return langEng == 0 ? row.ru : row.en; }

// Every caption of the language, each copy resolved to its source's text.
std::vector<Caption> ResolvedCaptions(int langEng)
{
    // Rows are appended before any copy, so the reverse search below meets copies made earlier
    // before it reaches rows.
    std::vector<Caption> captions;
    // The text is copied into an owned string, and the tab number is kept as the row gives it.
    for (const CaptionRow& row : kCaptions)
        captions.push_back({row.window, row.control, row.tab, std::string(InLanguage(row, langEng))});
    for (const CaptionCopy& copy : kCopies) {
        // A source is a row of the table or a caption copied before it.
        for (auto it = captions.rbegin(); it != captions.rend(); ++it) {
            // The search runs from the end, so the most recently appended match wins. Requiring
            // tab 0 excludes tab captions from being sources.
            if (it->window == copy.sourceWindow && it->control == copy.sourceControl && it->tab == 0) {
                // A copy always gets tab 0, whatever the tab of its source.
                captions.push_back({copy.window, copy.control, 0, it->text});
                // One caption per copy, even if several entries match its source.
                break;
            }
        }
    }
    // A copy whose source is never found adds nothing, so the list holds every row and, at most,
    // one entry per copy. Every source named in the copy table is a row of the caption table.
    return captions;
}

} // namespace

// The raw tables, before any copy is resolved; the references stay valid for the life of the
// program.
const std::vector<CaptionRow>& CaptionTable() { return kCaptions; }
const std::vector<CaptionCopy>& CaptionCopies() { return kCopies; }

// The two lists are function-local statics, so both are built together on the first call,
// whichever language it asks for. C++ initialises them only once, even across threads. The
// returned reference is never invalidated, since nothing changes the lists afterwards.
const std::vector<Caption>& CaptionsFor(int langEng)
{
    // The tables never change: each language's captions are resolved once,
    // not at every window that takes them and every caption asked for.
    static const std::vector<Caption> russian = ResolvedCaptions(0), english = ResolvedCaptions(1);
    // Same rule as InLanguage: 0 gives Russian, any other value English.
    return langEng == 0 ? russian : english;
}

// The three entries keep the same positions in both languages (rectangular, round, both), so an
// index chosen in one language names the same shape after a switch.
std::vector<std::string> DuctShapeEntries(int langEng)
{
    // Only 0 selects the Russian entries; any other value gets the English ones.
    if (langEng == 0) return {"Прямоугольные", "Круглые", "Одновременно"};
    return {"Rectangular", "Round", "Both"};
}

// Not translated: each language is named in its own words. Entry 0 is Russian and entry 1 is
// English, in the order of the 0 and 1 language values CaptionsFor takes.
std::vector<std::string> LanguageEntries() { return {"Русский", "English"}; }

// The same three Russian names in both languages; no language value is taken.
std::vector<std::string> OfficeEntries() { return {"Москва", "Санкт-Петербург", "Новосибирск"}; }

} // namespace qo
