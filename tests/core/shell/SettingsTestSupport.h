#pragma once
// Helpers of the settings tests: writing the bytes of a file, and the text of
// the settings file as the user would read it.
#include <fstream>
#include <string>

#include "numbers/Numbers.h"
#include "platform/Cp1251.h"
#include "shell/SettingsOperations.h"
#include "shell/ShellWindows.h"

namespace qo::test {

inline void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// The settings file written with the default values, as UTF-8 text.
inline const char* DefaultSettingsText()
{
    return "\"[Настройки программы]\"\r\n"
           "\"\"\r\n"
           "\"Организация\",\"\"\r\n"
           "\"Отдел\",\"\"\r\n"
           "\"ФИО\",\"\"\r\n"
           "\"тел\",\"\"\r\n"
           "\"E-mail\",\"\"\r\n"
           "\"Предупреждение о ценах=\",0\r\n"
           "\"Город=\",0\r\n"
           "\"Отклонение макс=\",\"10\"\r\n"
           "\"Отклонение мин=\",\"10\"\r\n"
           "\"Отклонение макс (цк)=\",\"8\"\r\n"
           "\"Отклонение мин (цк)=\",\"5\"\r\n"
           "\"Уникальное имя файла=\",0\r\n"
           "\"tвх\",\"-28\"\r\n"
           "\"tвых\",\"18\"\r\n"
           "\"t1\",\"95\"\r\n"
           "\"t2\",\"70\"\r\n"
           "\"tвхо\",\"28.5\"\r\n"
           "\"tвыхо\",\"20\"\r\n"
           "\"Отн. влажность\",\"43\"\r\n"
           "\"t1о\",\"7\"\r\n"
           "\"t2о\",\"12\"\r\n"
           "\"tфр\",\"5\"\r\n"
           "\"% рецирк.\",\"25\"\r\n"
           "\"дросселирование\",\"200\"\r\n"
           "\"Одновременный расчёт канальных=\",2\r\n"
           "\"Автоперенос температуры в теплообменник после рекуператора=\",0\r\n"
           "\"дросселирование изол.\",\"100\"\r\n"
           "\"Отклонение макс (миу)=\",\"5\"\r\n"
           "\"Отклонение мин (миу)=\",\"5\"\r\n"
           "\"Язык=\",0\r\n";
}

// Keeps the decimal separator of a test and restores it afterwards.
class SeparatorScope {
public:
    explicit SeparatorScope(char separator) : saved_(DecimalSeparator()) { SetDecimalSeparator(separator); }
    ~SeparatorScope() { SetDecimalSeparator(saved_); }

private:
    char saved_;
};

// Windows that ask nothing of the settings operations.
struct NoWindows : ShellWindows {
    void StartProg() override {}
    void mnuU_Click(std::int16_t) override {}
    void ApplyCaptions() override {}
};

// The store after the defaults button, with the offices of the default firm.
inline SettingsStore DefaultSettingsStore()
{
    Model m;
    m.view.settings.Combo2List = {"Москва", "Санкт-Петербург", "Новосибирск"};
    NoWindows windows;
    NastrCommand2Click(m, windows);
    return m.view.settings;
}

} // namespace qo::test
