<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>Report</name>
    <message>
        <source>Отчёт о решении</source>
        <translation>Decision report</translation>
    </message>
    <message>
        <source>Наименования полностью</source>
        <translation>Full titles</translation>
    </message>
    <message>
        <source>Плюс %1</source>
        <translation>Pro %1</translation>
    </message>
    <message>
        <source>Минус %1</source>
        <translation>Con %1</translation>
    </message>
    <message>
        <source>Решение</source>
        <translation>Decision</translation>
    </message>
    <message>
        <source>Описание не введено.</source>
        <translation>No description entered.</translation>
    </message>
    <message>
        <source>Длинные наименования сокращены; полностью они приведены в конце отчёта, в разделе «%1».</source>
        <translation>Long titles are shortened; they are given in full at the end of the report, in the section “%1”.</translation>
    </message>
    <message>
        <source>Страница %1 из %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>создание отчёта прервано</source>
        <translation>creating the report was cancelled</translation>
    </message>
    <message>
        <source>не удалось построить PDF</source>
        <translation>the PDF could not be made</translation>
    </message>
    <message>
        <source>отчёт сохраняется только в файл .pdf, .html или .htm</source>
        <translation>a report can only be saved as a .pdf, .html or .htm file</translation>
    </message>
</context>
<context>
    <name>ReportDialogs</name>
    <message>
        <source>Документ PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Страница HTML (*.html *.htm)</source>
        <translation>HTML page (*.html *.htm)</translation>
    </message>
    <message>
        <source>Отчёт сохранён в файл %1. Открыть его?</source>
        <translation>The report has been saved to %1. Open it?</translation>
    </message>
    <message>
        <source>Не удалось открыть файл %1: нет программы для файлов этого типа</source>
        <translation>Could not open %1: there is no program for files of this type</translation>
    </message>
    <message>
        <source>Не удалось сохранить отчёт %1: %2</source>
        <translation>Could not save the report %1: %2</translation>
    </message>
    <message>
        <source>Создание отчёта...</source>
        <translation>Creating the report...</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Сохранить отчёт</source>
        <translation>Save report</translation>
    </message>
    <message>
        <source>Файл %1 уже есть. Заменить его?</source>
        <translation>The file %1 already exists. Replace it?</translation>
    </message>
    <message>
        <source>Печать отчёта</source>
        <translation>Print report</translation>
    </message>
    <message>
        <source>Печать недоступна: %1</source>
        <translation>Printing is not available: %1</translation>
    </message>
    <message>
        <source>Не удалось напечатать отчёт: принтер не готов</source>
        <translation>Could not print the report: the printer is not ready</translation>
    </message>
</context>
</TS>
