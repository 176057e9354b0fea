<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>Conversion</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; is not a valid integer value</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; is not a valid floating point value</translation>
    </message>
</context>
<context>
    <name>DecisionFile</name>
    <message>
        <source>нет названия</source>
        <translation>the title is missing</translation>
    </message>
    <message>
        <source>название — не строка в кавычках</source>
        <translation>the title is not a quoted string</translation>
    </message>
    <message numerus="yes">
        <source>название длиннее %n символов</source>
        <translation>
            <numerusform>the title is longer than %n character</numerusform>
            <numerusform>the title is longer than %n characters</numerusform>
        </translation>
    </message>
    <message>
        <source>нет приоритета</source>
        <translation>the priority is missing</translation>
    </message>
    <message>
        <source>приоритет — не строка в кавычках</source>
        <translation>the priority is not a quoted string</translation>
    </message>
    <message numerus="yes">
        <source>приоритет длиннее %n символов</source>
        <translation>
            <numerusform>the priority is longer than %n character</numerusform>
            <numerusform>the priority is longer than %n characters</numerusform>
        </translation>
    </message>
    <message>
        <source>нет вероятности</source>
        <translation>the probability is missing</translation>
    </message>
    <message>
        <source>вероятность — не строка в кавычках</source>
        <translation>the probability is not a quoted string</translation>
    </message>
    <message numerus="yes">
        <source>вероятность длиннее %n символов</source>
        <translation>
            <numerusform>the probability is longer than %n character</numerusform>
            <numerusform>the probability is longer than %n characters</numerusform>
        </translation>
    </message>
    <message>
        <source>нет описания решения</source>
        <translation>the decision&apos;s description is missing</translation>
    </message>
    <message>
        <source>описание решения — не строка в кавычках</source>
        <translation>the decision&apos;s description is not a quoted string</translation>
    </message>
    <message numerus="yes">
        <source>описание решения длиннее %n символов</source>
        <translation>
            <numerusform>the decision&apos;s description is longer than %n character</numerusform>
            <numerusform>the decision&apos;s description is longer than %n characters</numerusform>
        </translation>
    </message>
    <message>
        <source>нет численного показателя плюса на шаге 3</source>
        <translation>the pro&apos;s number on step 3 is missing</translation>
    </message>
    <message>
        <source>численный показатель плюса на шаге 3 — не строка в кавычках</source>
        <translation>the pro&apos;s number on step 3 is not a quoted string</translation>
    </message>
    <message numerus="yes">
        <source>численный показатель плюса на шаге 3 длиннее %n символов</source>
        <translation>
            <numerusform>the pro&apos;s number on step 3 is longer than %n character</numerusform>
            <numerusform>the pro&apos;s number on step 3 is longer than %n characters</numerusform>
        </translation>
    </message>
    <message>
        <source>нет сравнения на шаге 3</source>
        <translation>the comparison on step 3 is missing</translation>
    </message>
    <message>
        <source>сравнение на шаге 3 — не строка в кавычках</source>
        <translation>the comparison on step 3 is not a quoted string</translation>
    </message>
    <message numerus="yes">
        <source>сравнение на шаге 3 длиннее %n символов</source>
        <translation>
            <numerusform>the comparison on step 3 is longer than %n character</numerusform>
            <numerusform>the comparison on step 3 is longer than %n characters</numerusform>
        </translation>
    </message>
    <message>
        <source>нет численного показателя минуса на шаге 3</source>
        <translation>the con&apos;s number on step 3 is missing</translation>
    </message>
    <message>
        <source>численный показатель минуса на шаге 3 — не строка в кавычках</source>
        <translation>the con&apos;s number on step 3 is not a quoted string</translation>
    </message>
    <message numerus="yes">
        <source>численный показатель минуса на шаге 3 длиннее %n символов</source>
        <translation>
            <numerusform>the con&apos;s number on step 3 is longer than %n character</numerusform>
            <numerusform>the con&apos;s number on step 3 is longer than %n characters</numerusform>
        </translation>
    </message>
    <message>
        <source>нет списка „плюсов“</source>
        <translation>the list of pros is missing</translation>
    </message>
    <message>
        <source>список „плюсов“ — не массив JSON</source>
        <translation>the list of pros is not a JSON array</translation>
    </message>
    <message numerus="yes">
        <source>в списке „плюсов“ больше %n пунктов</source>
        <translation>
            <numerusform>the list of pros has more than %n item</numerusform>
            <numerusform>the list of pros has more than %n items</numerusform>
        </translation>
    </message>
    <message>
        <source>в списке „плюсов“, пункт %1: %2</source>
        <translation>in the list of pros, item %1: %2</translation>
    </message>
    <message>
        <source>нет списка „минусов“</source>
        <translation>the list of cons is missing</translation>
    </message>
    <message>
        <source>список „минусов“ — не массив JSON</source>
        <translation>the list of cons is not a JSON array</translation>
    </message>
    <message numerus="yes">
        <source>в списке „минусов“ больше %n пунктов</source>
        <translation>
            <numerusform>the list of cons has more than %n item</numerusform>
            <numerusform>the list of cons has more than %n items</numerusform>
        </translation>
    </message>
    <message>
        <source>в списке „минусов“, пункт %1: %2</source>
        <translation>in the list of cons, item %1: %2</translation>
    </message>
    <message>
        <source>это не файл решения</source>
        <translation>this is not a decision file</translation>
    </message>
    <message>
        <source>объект не закрыт</source>
        <translation>an object is not closed</translation>
    </message>
    <message>
        <source>нет двоеточия после имени</source>
        <translation>a colon is missing after a name</translation>
    </message>
    <message>
        <source>массив не закрыт</source>
        <translation>an array is not closed</translation>
    </message>
    <message>
        <source>нет запятой между значениями</source>
        <translation>a comma is missing between values</translation>
    </message>
    <message>
        <source>недопустимое значение</source>
        <translation>an invalid value</translation>
    </message>
    <message>
        <source>текст обрывается на числе</source>
        <translation>the text ends in the middle of a number</translation>
    </message>
    <message>
        <source>недопустимое число</source>
        <translation>an invalid number</translation>
    </message>
    <message>
        <source>недопустимая последовательность после „\“</source>
        <translation>an invalid sequence after “\”</translation>
    </message>
    <message>
        <source>недопустимые байты UTF-8</source>
        <translation>invalid UTF-8 bytes</translation>
    </message>
    <message>
        <source>строка не закрыта</source>
        <translation>a string is not closed</translation>
    </message>
    <message>
        <source>нет объекта</source>
        <translation>no object</translation>
    </message>
    <message>
        <source>слишком глубокая вложенность</source>
        <translation>nested too deeply</translation>
    </message>
    <message>
        <source>слишком большой документ</source>
        <translation>the document is too large</translation>
    </message>
    <message>
        <source>лишнее после конца данных</source>
        <translation>something follows the end of the data</translation>
    </message>
    <message>
        <source>ошибка разбора</source>
        <translation>a parsing error</translation>
    </message>
    <message>
        <source>сравнение на шаге 3 „%1“ — не пункт списка сравнений</source>
        <translation>the comparison on step 3 “%1” is not an item of the list of comparisons</translation>
    </message>
    <message>
        <source>не объект JSON</source>
        <translation>not a JSON object</translation>
    </message>
    <message>
        <source>приоритет „%1“ — не слово списка и не целое число от 1 до 100</source>
        <translation>the priority “%1” is neither a list word nor a whole number from 1 to 100</translation>
    </message>
    <message>
        <source>вероятность „%1“ — не слово списка и не целое число от 0 до 100 со знаком „%“, как „30%“</source>
        <translation>the probability “%1” is neither a list word nor a whole number from 0 to 100 with a “%” sign, as in “30%”</translation>
    </message>
    <message>
        <source>нет численных показателей шага 3</source>
        <translation>step 3&apos;s numbers are missing</translation>
    </message>
    <message>
        <source>численные показатели шага 3 — не объект JSON</source>
        <translation>step 3&apos;s numbers are not a JSON object</translation>
    </message>
    <message>
        <source>не указана версия файла</source>
        <translation>the file&apos;s version is missing</translation>
    </message>
    <message>
        <source>версия файла указана не числом</source>
        <translation>the file&apos;s version is not a number</translation>
    </message>
    <message>
        <source>файл создан более новой версией программы (версия файла %1); откройте его в ней или обновите Weighwise</source>
        <translation>the file was made by a newer version of the program (file version %1); open it there or update Weighwise</translation>
    </message>
    <message>
        <source>версия файла %1 не поддерживается</source>
        <translation>file version %1 is not supported</translation>
    </message>
    <message>
        <source>файл пуст</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>файл слишком большой</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>это не файл решения: %1</source>
        <translation>this is not a decision file: %1</translation>
    </message>
    <message>
        <source>это не файл решения: содержимое — не объект JSON</source>
        <translation>this is not a decision file: its content is not a JSON object</translation>
    </message>
</context>
<context>
    <name>DecisionStore</name>
    <message>
        <source>Решения Weighwise (*.wwd)</source>
        <translation>Weighwise decisions (*.wwd)</translation>
    </message>
    <message>
        <source>Заменить текущее решение?</source>
        <translation>Replace the current decision?</translation>
    </message>
    <message>
        <source>файл не найден</source>
        <translation>the file was not found</translation>
    </message>
    <message>
        <source>файл слишком большой</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>Сохранить решение</source>
        <comment>the dialog&apos;s title</comment>
        <translation>Save decision</translation>
    </message>
    <message>
        <source>Не удалось сохранить файл решения %1: %2</source>
        <translation>Could not save the decision file %1: %2</translation>
    </message>
    <message>
        <source>Сохранить изменения в решении «%1»?</source>
        <translation>Save changes to the decision “%1”?</translation>
    </message>
    <message>
        <source>Открыть решение</source>
        <comment>the dialog&apos;s title</comment>
        <translation>Open decision</translation>
    </message>
    <message>
        <source>Не удалось открыть файл решения %1: %2</source>
        <translation>Could not open the decision file %1: %2</translation>
    </message>
    <message>
        <source>Несохранённое решение больше не найдено</source>
        <translation>The unsaved decision can no longer be found</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Неизвестная ошибка</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Floating point division by zero</source>
        <translation>Floating point division by zero</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Invalid floating point operation</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Floating point overflow</translation>
    </message>
</context>
<context>
    <name>FileNames</name>
    <message>
        <source>Решение</source>
        <comment>the name proposed for a decision whose description gives none</comment>
        <translation>Decision</translation>
    </message>
    <message>
        <source>%1 — отчёт</source>
        <comment>the name proposed for a report</comment>
        <translation>%1 — report</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>это не обычный файл</source>
        <translation>this is not an ordinary file</translation>
    </message>
</context>
<context>
    <name>SaveQuestion</name>
    <message>
        <source>&amp;Сохранить</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Не сохранять</source>
        <translation>&amp;Don&apos;t save</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Не удалось записать файл настроек %1: %2</source>
        <translation>Could not write the settings file %1: %2</translation>
    </message>
    <message>
        <source>файл больше %1 МиБ</source>
        <translation>the file is larger than %1 MiB</translation>
    </message>
    <message>
        <source>нельзя создать папку %1</source>
        <translation>cannot create the folder %1</translation>
    </message>
</context>
<context>
    <name>UserState</name>
    <message>
        <source>не удалось создать папку %1</source>
        <translation>could not create the folder %1</translation>
    </message>
    <message>
        <source>dd.MM.yyyy HH:mm</source>
        <comment>the date and time format of the unsaved decision&apos;s menu entry</comment>
        <translation>MMM d, yyyy h:mm AP</translation>
    </message>
    <message>
        <source>Несохранённое решение, %1</source>
        <translation>Unsaved decision from %1</translation>
    </message>
    <message>
        <source>Несохранённое решение, %1: %2</source>
        <translation>Unsaved decision from %1: %2</translation>
    </message>
</context>
</TS>
