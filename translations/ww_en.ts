<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>CommandLine</name>
    <message>
        <source>Weighwise: взвешивает плюсы и минусы решения и даёт рекомендацию.</source>
        <translation>Weighwise: weighs the pros and cons of a decision and gives a recommendation.</translation>
    </message>
    <message>
        <source>файл</source>
        <translation>file</translation>
    </message>
    <message>
        <source>файл решения (.wwd), который нужно открыть</source>
        <translation>The decision file (.wwd) to open</translation>
    </message>
    <message>
        <source>[файл]</source>
        <translation>[file]</translation>
    </message>
    <message>
        <source>сравнить решения из файлов (от 2 до %1) в окне «Сравнение решений»</source>
        <translation>compare the decisions of the files (2 to %1) in the window “Compare decisions”</translation>
    </message>
    <message>
        <source>ww: --compare сравнивает от 2 до %1 файлов решений, а указано %2.
</source>
        <translation>ww: --compare compares 2 to %1 decision files, but %2 were given.
</translation>
    </message>
</context>
<context>
    <name>Comparison</name>
    <message>
        <source>нет ни одного «плюса» и ни одного «минуса»</source>
        <translation>there are no pros and no cons</translation>
    </message>
    <message>
        <source>нет ни одного «плюса»</source>
        <translation>there are no pros</translation>
    </message>
    <message>
        <source>нет ни одного «минуса»</source>
        <translation>there are no cons</translation>
    </message>
</context>
<context>
    <name>ComparisonContent</name>
    <message numerus="yes">
        <source>в %1 раз</source>
        <extracomment>%1 is a whole number: how many times one side outweighs the other.</extracomment>
        <translation>
            <numerusform>%1 times</numerusform>
            <numerusform>%1 times</numerusform>
        </translation>
    </message>
    <message>
        <source>в %1 раза</source>
        <extracomment>%1 is a fraction such as 1,38: how many times one side outweighs the other.</extracomment>
        <translation>%1 times</translation>
    </message>
    <message>
        <source>пункт %1</source>
        <extracomment>A row with no title, named by its number.</extracomment>
        <translation>item %1</translation>
    </message>
    <message>
        <source>Вариант</source>
        <translation>Option</translation>
    </message>
    <message>
        <source>Имя файла решения</source>
        <translation>The decision file&apos;s name</translation>
    </message>
    <message>
        <source>Описание</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Первая строка описания решения</source>
        <translation>The first line of the decision&apos;s description</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Что решение получает само по себе</source>
        <translation>What the decision gets on its own</translation>
    </message>
    <message>
        <source>Перевес</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Какая сторона весомее и во сколько раз</source>
        <translation>Which side weighs more, and how many times as much</translation>
    </message>
    <message>
        <source>«Плюсы»</source>
        <translation>Pros</translation>
    </message>
    <message>
        <source>Сумма вкладов «плюсов»</source>
        <translation>The pros&apos; total contribution</translation>
    </message>
    <message>
        <source>«Минусы»</source>
        <translation>Cons</translation>
    </message>
    <message>
        <source>Сумма вкладов «минусов»</source>
        <translation>The cons&apos; total contribution</translation>
    </message>
    <message>
        <source>Самый весомый «плюс»</source>
        <translation>Heaviest pro</translation>
    </message>
    <message>
        <source>«Плюс» с самым большим вкладом</source>
        <translation>The pro with the largest contribution</translation>
    </message>
    <message>
        <source>Самый весомый «минус»</source>
        <translation>Heaviest con</translation>
    </message>
    <message>
        <source>«Минус» с самым большим вкладом</source>
        <translation>The con with the largest contribution</translation>
    </message>
    <message>
        <source>Сколько замен одной оценки меняют результат: чем больше, тем легче он меняется</source>
        <translation>How many changes of a single grade change the result: the more, the more easily it changes</translation>
    </message>
    <message>
        <source>Ни одно решение не удалось взвесить.</source>
        <translation>None of the decisions could be weighed.</translation>
    </message>
    <message>
        <source>Взвешено только одно решение, %1: %2.</source>
        <extracomment>%1 is the option&apos;s name in quotes, %2 its balance.</extracomment>
        <translation>Only one decision was weighed, %1: %2.</translation>
    </message>
    <message>
        <source>Сильнее всего «плюсы» перевешивают у %1: %2</source>
        <extracomment>%1 is the option&apos;s name in quotes, %2 how many times (в 2,02 раза).</extracomment>
        <translation>The pros outweigh the cons most in %1: %2</translation>
    </message>
    <message>
        <source>Лучше всех — %1: «плюсы» и «минусы» весят одинаково</source>
        <extracomment>%1 is the option&apos;s name in quotes.</extracomment>
        <translation>%1 comes first: its pros and cons weigh the same</translation>
    </message>
    <message>
        <source>«Плюсы» не перевешивают ни у одного решения; слабее всего «минусы» перевешивают у %1: %2</source>
        <extracomment>%1 is the option&apos;s name in quotes, %2 how many times (в 1,45 раза).</extracomment>
        <translation>In no decision do the pros outweigh the cons; the cons outweigh the pros least in %1: %2</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>One option after the first in the summary: %1 its name in quotes, %2 its balance.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>%1; затем %2.</source>
        <extracomment>%1 is what the strongest option gets, %2 the others in order, separated by semicolons.</extracomment>
        <translation>%1; then %2.</translation>
    </message>
    <message>
        <source>«плюсы» и «минусы» весят одинаково</source>
        <translation>the pros and cons weigh the same</translation>
    </message>
    <message>
        <source>«плюсы» весомее %1</source>
        <extracomment>%1 is how many times, &quot;в 2,02 раза&quot;.</extracomment>
        <translation>the pros weigh %1 as much</translation>
    </message>
    <message>
        <source>«минусы» весомее %1</source>
        <translation>the cons weigh %1 as much</translation>
    </message>
    <message>
        <source>Сравнение решений</source>
        <translation>Compare decisions</translation>
    </message>
    <message>
        <source>Каждый вариант взвешен как отдельное решение против одной и той же альтернативы (обычно — оставить всё как есть), с нынешними экспертными оценками; сравнение верно, только если это так.</source>
        <translation>Each option is weighed as a decision of its own against the same alternative (usually leaving things as they are), with the current expert coefficients; the comparison holds only if that is so.</translation>
    </message>
    <message>
        <source>Варианты, от сильнейшего</source>
        <translation>Options, strongest first</translation>
    </message>
    <message>
        <source>%1 не сравнивается: %2</source>
        <extracomment>%1 is the file&apos;s name in quotes, %2 the problem in the decision file&apos;s own words.</extracomment>
        <translation>%1 is not compared: %2</translation>
    </message>
    <message>
        <source>Перевес каждого варианта на одной шкале</source>
        <translation>Each option&apos;s balance on one scale</translation>
    </message>
    <message>
        <source>50/50</source>
        <extracomment>The middle line of the balance chart, where pluses and minuses weigh the same.</extracomment>
        <translation>50/50</translation>
    </message>
    <message>
        <source>Хрупкость</source>
        <translation>Fragility</translation>
    </message>
</context>
<context>
    <name>ComparisonReport</name>
    <message>
        <source>отчёт сохраняется только как PDF (.pdf) или HTML (.html)</source>
        <translation>a report is saved only as PDF (.pdf) or HTML (.html)</translation>
    </message>
    <message>
        <source>%1 — отчёт</source>
        <extracomment>The name proposed for a comparison&apos;s report, without its suffix.</extracomment>
        <translation>%1 — report</translation>
    </message>
    <message>
        <source>Не удалось сохранить отчёт %1: %2</source>
        <translation>Could not save the report %1: %2</translation>
    </message>
    <message>
        <source>Документ PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Страница HTML (*.html *.htm)</source>
        <translation>HTML page (*.html *.htm)</translation>
    </message>
    <message>
        <source>Сохранить отчёт о сравнении</source>
        <comment>the dialog&apos;s title</comment>
        <translation>Save the comparison&apos;s report</translation>
    </message>
    <message>
        <source>Печать сравнения</source>
        <translation>Print the comparison</translation>
    </message>
</context>
<context>
    <name>ComparisonWindow</name>
    <message>
        <source>Сравнение решений</source>
        <translation>Compare decisions</translation>
    </message>
    <message>
        <source>Итог сравнения</source>
        <translation>The comparison&apos;s result</translation>
    </message>
    <message>
        <source>Файлы, которые не сравниваются</source>
        <translation>Files not compared</translation>
    </message>
    <message>
        <source>Варианты, от сильнейшего</source>
        <translation>Options, strongest first</translation>
    </message>
    <message>
        <source>Перевес каждого варианта на одной шкале</source>
        <translation>Each option&apos;s balance on one scale</translation>
    </message>
    <message>
        <source>&amp;Почему?</source>
        <translation>&amp;Why?</translation>
    </message>
    <message>
        <source>&amp;Открыть</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>&amp;Добавить...</source>
        <translation>&amp;Add...</translation>
    </message>
    <message>
        <source>&amp;Убрать</source>
        <translation>&amp;Remove</translation>
    </message>
    <message>
        <source>&amp;Копировать</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Отч&amp;ёт...</source>
        <translation>Re&amp;port...</translation>
    </message>
    <message>
        <source>&amp;Закрыть</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A bar of the balance chart as a screen reader reads it: the option and its balance.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>Сравнить можно не больше %n решений: остальные файлы не добавлены.</source>
        <translation>
            <numerusform>At most %n decision can be compared: the other files were not added.</numerusform>
            <numerusform>At most %n decisions can be compared: the other files were not added.</numerusform>
        </translation>
    </message>
    <message>
        <source>Скопировано</source>
        <translation>Copied</translation>
    </message>
    <message>
        <source>Скопировано: всё сравнение в буфере обмена</source>
        <translation>Copied: the whole comparison is on the clipboard</translation>
    </message>
    <message>
        <source>Скопировать всё сравнение в буфер обмена</source>
        <translation>Copy the whole comparison to the clipboard</translation>
    </message>
    <message>
        <source>Текущее решение</source>
        <extracomment>The decision on screen as an option of a comparison.</extracomment>
        <translation>Current decision</translation>
    </message>
    <message>
        <source>Сравнить решения</source>
        <comment>the dialog&apos;s title</comment>
        <translation>Compare decisions</translation>
    </message>
    <message>
        <source>П&amp;ечать...</source>
        <translation>Pri&amp;nt...</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>“%1” is not a valid integer value</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>“%1” is not a valid floating point value</translation>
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
        <translation>the pro&apos;s number in step 3 is missing</translation>
    </message>
    <message>
        <source>численный показатель плюса на шаге 3 — не строка в кавычках</source>
        <translation>the pro&apos;s number in step 3 is not a quoted string</translation>
    </message>
    <message numerus="yes">
        <source>численный показатель плюса на шаге 3 длиннее %n символов</source>
        <translation>
            <numerusform>the pro&apos;s number in step 3 is longer than %n character</numerusform>
            <numerusform>the pro&apos;s number in step 3 is longer than %n characters</numerusform>
        </translation>
    </message>
    <message>
        <source>нет сравнения на шаге 3</source>
        <translation>the comparison in step 3 is missing</translation>
    </message>
    <message>
        <source>сравнение на шаге 3 — не строка в кавычках</source>
        <translation>the comparison in step 3 is not a quoted string</translation>
    </message>
    <message numerus="yes">
        <source>сравнение на шаге 3 длиннее %n символов</source>
        <translation>
            <numerusform>the comparison in step 3 is longer than %n character</numerusform>
            <numerusform>the comparison in step 3 is longer than %n characters</numerusform>
        </translation>
    </message>
    <message>
        <source>нет численного показателя минуса на шаге 3</source>
        <translation>the con&apos;s number in step 3 is missing</translation>
    </message>
    <message>
        <source>численный показатель минуса на шаге 3 — не строка в кавычках</source>
        <translation>the con&apos;s number in step 3 is not a quoted string</translation>
    </message>
    <message numerus="yes">
        <source>численный показатель минуса на шаге 3 длиннее %n символов</source>
        <translation>
            <numerusform>the con&apos;s number in step 3 is longer than %n character</numerusform>
            <numerusform>the con&apos;s number in step 3 is longer than %n characters</numerusform>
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
        <translation>the comparison in step 3, “%1”, is not one of the listed comparisons</translation>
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
        <translation>the file was made by a newer version of the program (file version %1); open it in that version or update Weighwise</translation>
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
    <message>
        <source>Файл «%1» изменён другой программой. Заменить его?</source>
        <translation>The file “%1” has been changed by another program. Replace it?</translation>
    </message>
    <message>
        <source>Не удалось сохранить резервную копию решения: %1. Сохраните решение в файл, чтобы не потерять его.</source>
        <translation>Could not save the backup copy of the decision: %1. Save the decision to a file so as not to lose it.</translation>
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
    <name>Explanation</name>
    <message>
        <source>не вычисляется</source>
        <extracomment>What a variant of the decision that cannot be weighed gives instead of a result.</extracomment>
        <translation>cannot be computed</translation>
    </message>
</context>
<context>
    <name>ExplanationContent</name>
    <message>
        <source>Результат %1. «Плюсы» и «минусы» весят одинаково.</source>
        <translation>Result: %1. The pros and the cons weigh the same.</translation>
    </message>
    <message numerus="yes">
        <source>Результат %1. «Плюсы» весомее «минусов» в %2 раз.</source>
        <extracomment>%1 is the result in quotes, %2 a whole number: how many times the pros outweigh the cons.</extracomment>
        <translation>
            <numerusform>Result: %1. The pros weigh %2 time as much as the cons.</numerusform>
            <numerusform>Result: %1. The pros weigh %2 times as much as the cons.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Результат %1. «Минусы» весомее «плюсов» в %2 раз.</source>
        <extracomment>%1 is the result in quotes, %2 a whole number: how many times the cons outweigh the pros.</extracomment>
        <translation>
            <numerusform>Result: %1. The cons weigh %2 time as much as the pros.</numerusform>
            <numerusform>Result: %1. The cons weigh %2 times as much as the pros.</numerusform>
        </translation>
    </message>
    <message>
        <source>Результат %1. «Плюсы» весомее «минусов» в %2 раза.</source>
        <extracomment>%1 is the result in quotes, %2 a fraction such as 1,38: how many times the pros outweigh the cons.</extracomment>
        <translation>Result: %1. The pros weigh %2 times as much as the cons.</translation>
    </message>
    <message>
        <source>Результат %1. «Минусы» весомее «плюсов» в %2 раза.</source>
        <extracomment>%1 is the result in quotes, %2 a fraction such as 1,38: how many times the cons outweigh the pros.</extracomment>
        <translation>Result: %1. The cons weigh %2 times as much as the pros.</translation>
    </message>
    <message>
        <source>№</source>
        <extracomment>The column of the items&apos; numbers in a table.</extracomment>
        <translation>No.</translation>
    </message>
    <message>
        <source>Место пункта в списке, сверху вниз</source>
        <translation>The item&apos;s place in its list, from the top</translation>
    </message>
    <message>
        <source>Пункт</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Наименование пункта</source>
        <translation>The item&apos;s title</translation>
    </message>
    <message>
        <source>Приоритет</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source>Во сколько раз пункт весомее пункта под ним</source>
        <translation>How many times the item outweighs the one below it</translation>
    </message>
    <message>
        <source>Вероятность</source>
        <translation>Probability</translation>
    </message>
    <message>
        <source>Насколько вероятно, что это случится</source>
        <translation>How likely it is to happen</translation>
    </message>
    <message>
        <source>Вес</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Важность пункта: нижний «плюс» весит 1, каждый пункт выше — вес пункта под ним, умноженный на приоритет</source>
        <translation>The item&apos;s importance: the bottom pro weighs 1, and each item above weighs as much as the item below it times its priority</translation>
    </message>
    <message>
        <source>Вклад</source>
        <translation>Contribution</translation>
    </message>
    <message>
        <source>Вес, умноженный на вероятность: сколько пункт добавляет к сумме своего списка</source>
        <translation>The weight times the probability: how much the item adds to its list&apos;s total</translation>
    </message>
    <message>
        <source>Доля</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>Какую часть суммы вкладов своего списка составляет вклад пункта</source>
        <translation>How much of its list&apos;s total the item&apos;s contribution makes up</translation>
    </message>
    <message>
        <source>Плюсы: вклад каждого пункта</source>
        <translation>Pros: each item&apos;s contribution</translation>
    </message>
    <message>
        <source>Минусы: вклад каждого пункта</source>
        <translation>Cons: each item&apos;s contribution</translation>
    </message>
    <message>
        <source>Результат при каждом сравнении на шаге 3</source>
        <translation>The result with each comparison in step 3</translation>
    </message>
    <message>
        <source>Сравнение на шаге 3</source>
        <translation>Comparison in step 3</translation>
    </message>
    <message>
        <source>Во сколько раз самый важный «плюс» весомее самого важного «минуса» или наоборот</source>
        <translation>How many times the top pro outweighs the top con, or the other way round</translation>
    </message>
    <message>
        <source>Результат</source>
        <extracomment>The column of the results in the table of step 3&apos;s comparisons.</extracomment>
        <translation>Result</translation>
    </message>
    <message>
        <source>Какой был бы результат при этом сравнении, если всё остальное оставить как есть</source>
        <translation>What the result would be with this comparison, with everything else left as it is</translation>
    </message>
    <message>
        <source>%1 (выбрано)</source>
        <extracomment>The result of the comparison chosen in step 3, in the table of comparisons.</extracomment>
        <translation>%1 (chosen)</translation>
    </message>
    <message>
        <source>при сравнении %1</source>
        <extracomment>One comparison of step 3 (in quotes) in the summary of the comparisons.</extracomment>
        <translation>with %1</translation>
    </message>
    <message>
        <source>при сравнениях от %1 до %2</source>
        <extracomment>A run of step 3&apos;s comparisons (in quotes) in the summary of the comparisons.</extracomment>
        <translation>with the comparisons from %1 to %2</translation>
    </message>
    <message>
        <source>При любом сравнении на шаге 3 результат один: %1.</source>
        <translation>Every comparison in step 3 gives the same result: %1.</translation>
    </message>
    <message>
        <source>%1 и %2</source>
        <comment>runs of comparisons</comment>
        <extracomment>Two or more runs of comparisons that give one result: &quot;при …&quot; and &quot;при …&quot;.</extracomment>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <comment>runs of comparisons and their result</comment>
        <extracomment>The runs of comparisons and the result in quotes that they give.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>parts of the comparisons&apos; summary</comment>
        <extracomment>The parts of the summary of the comparisons, one after another.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1, при остальных — %2.</source>
        <extracomment>The end of the summary of the comparisons: %1 the parts before, %2 the result in quotes that every other comparison gives.</extracomment>
        <translation>%1; with the others: %2.</translation>
    </message>
    <message>
        <source>На шаге 3 введены числа: %1 для «плюса» и %2 для «минуса». Поэтому вклад самого важного «минуса» взят из веса самого важного «плюса» через отношение этих чисел и выбранное сравнение, без вероятности «плюса».</source>
        <translation>In step 3 you entered numbers: %1 for the pro and %2 for the con. So the top con&apos;s contribution comes from the top pro&apos;s weight through the ratio of these numbers and the chosen comparison, without the pro&apos;s probability.</translation>
    </message>
    <message>
        <source>Все «минусы» взвешиваются через самый важный «плюс»: эта оценка меняет его вклад, а с ним — вклады всех «минусов», сильнее, чем сумму «плюсов».</source>
        <translation>Every con is weighed through the top pro: this grade changes its contribution, and with it the contributions of all the cons, more than it changes the total of the pros.</translation>
    </message>
    <message>
        <source>Вклад самого важного «минуса» задан сравнением на шаге 3, а его вероятность меняет только вес; от этого веса считаются веса «минусов» под ним.</source>
        <translation>The top con&apos;s contribution is set by the comparison in step 3, so its probability changes only its weight; the weights of the cons below it are counted from that weight.</translation>
    </message>
    <message>
        <source>Приоритет говорит, во сколько раз пункт весомее пункта под ним, поэтому он меняет веса «минусов» ниже, а не вес самого пункта.</source>
        <translation>A priority says how many times an item outweighs the one below it, so it changes the weights of the cons below, not the weight of the item itself.</translation>
    </message>
    <message>
        <source>Плюс %1: приоритет %2 → %3 — %4</source>
        <translation>Pro %1: priority %2 → %3 — %4</translation>
    </message>
    <message>
        <source>Плюс %1: вероятность %2 → %3 — %4</source>
        <translation>Pro %1: probability %2 → %3 — %4</translation>
    </message>
    <message>
        <source>Минус %1: приоритет %2 → %3 — %4</source>
        <translation>Con %1: priority %2 → %3 — %4</translation>
    </message>
    <message>
        <source>Минус %1: вероятность %2 → %3 — %4</source>
        <translation>Con %1: probability %2 → %3 — %4</translation>
    </message>
    <message>
        <source>Плюс %1 %2: приоритет %3 → %4 — %5</source>
        <translation>Pro %1 %2: priority %3 → %4 — %5</translation>
    </message>
    <message>
        <source>Плюс %1 %2: вероятность %3 → %4 — %5</source>
        <translation>Pro %1 %2: probability %3 → %4 — %5</translation>
    </message>
    <message>
        <source>Минус %1 %2: приоритет %3 → %4 — %5</source>
        <translation>Con %1 %2: priority %3 → %4 — %5</translation>
    </message>
    <message>
        <source>Минус %1 %2: вероятность %3 → %4 — %5</source>
        <translation>Con %1 %2: probability %3 → %4 — %5</translation>
    </message>
    <message>
        <source>Почему такой результат</source>
        <translation>Why this result</translation>
    </message>
    <message>
        <source>Сумма вкладов: «плюсы» — %1; «минусы» — %2.</source>
        <translation>Total contributions: pros %1, cons %2.</translation>
    </message>
    <message>
        <source>Суммы «плюсов» и «минусов» различаются меньше чем на 10&#xa0;%: результат неустойчив, его может изменить небольшая поправка оценок.</source>
        <translation>The totals of the pros and the cons differ by less than 10%: the result is unstable, and a small change to the grades could change it.</translation>
    </message>
    <message>
        <source>Как считается</source>
        <translation>How it is calculated</translation>
    </message>
    <message>
        <source>Вес показывает, насколько пункт важен: нижний «плюс» весит 1, а каждый пункт выше весит больше пункта под ним во столько раз, сколько говорит его приоритет.</source>
        <translation>The weight shows how important an item is: the bottom pro weighs 1, and each item above it outweighs the item below it as many times as its priority says.</translation>
    </message>
    <message>
        <source>Вклад — это вес, умноженный на вероятность, а доля — часть, которую вклад пункта составляет в сумме вкладов своего списка.</source>
        <translation>The contribution is the weight times the probability, and the share is how much of its list&apos;s total the item&apos;s contribution makes up.</translation>
    </message>
    <message>
        <source>«Минусы» привязаны к «плюсам» сравнением на шаге 3: вклад самого важного «минуса» равен вкладу самого важного «плюса», умноженному на это сравнение, а веса «минусов» ниже считаются от его веса по их приоритетам.</source>
        <translation>The cons are tied to the pros by the comparison in step 3: the top con&apos;s contribution equals the top pro&apos;s contribution times that comparison, and the weights of the cons below it are counted from its weight by their priorities.</translation>
    </message>
    <message>
        <source>Если сумма вкладов «плюсов» больше суммы вкладов «минусов», решение стоит принять, если меньше — не стоит, если они равны — 50/50.</source>
        <translation>If the pros&apos; total is greater than the cons&apos; total, the decision is worth accepting; if it is smaller, it is not; if they are equal, it is 50/50.</translation>
    </message>
    <message>
        <source>Вклады на одной шкале: «плюсы» и «минусы»</source>
        <translation>Contributions on one scale: pros and cons</translation>
    </message>
    <message>
        <source>Если бы на шаге 3 было выбрано другое сравнение</source>
        <translation>If another comparison had been chosen in step 3</translation>
    </message>
    <message>
        <source>Результат изменится, если заменить одну оценку:</source>
        <translation>The result would change if one grade were replaced:</translation>
    </message>
    <message>
        <source>Плюсы</source>
        <extracomment>The heading of the pros&apos; single changes.</extracomment>
        <translation>Pros</translation>
    </message>
    <message>
        <source>Минусы</source>
        <extracomment>The heading of the cons&apos; single changes.</extracomment>
        <translation>Cons</translation>
    </message>
    <message>
        <source>Ни одна замена одной оценки не меняет результат.</source>
        <translation>No single grade change alters the result.</translation>
    </message>
    <message>
        <source>Результат не вычисляется: %1</source>
        <extracomment>%1 is the reason, a sentence of its own.</extracomment>
        <translation>The result cannot be computed: %1</translation>
    </message>
    <message>
        <source>Решение:</source>
        <extracomment>Above the description of the decision in the copied explanation.</extracomment>
        <translation>Decision:</translation>
    </message>
    <message>
        <source>Почему: %1</source>
        <extracomment>A single change&apos;s reason in the copied explanation.</extracomment>
        <translation>Why: %1</translation>
    </message>
    <message>
        <source>%1&#xa0;%</source>
        <comment>a share in whole percent; Russian puts a no-break space before the sign</comment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>плюса %1</source>
        <comment>an untitled pro in a tipping point: &quot;the probability of pro 2&quot;</comment>
        <translation>pro %1</translation>
    </message>
    <message>
        <source>минуса %1</source>
        <comment>an untitled con in a tipping point: &quot;the probability of con 2&quot;</comment>
        <translation>con %1</translation>
    </message>
    <message>
        <source>%1&#xa0;%</source>
        <comment>a probability in a tipping point</comment>
        <extracomment>A probability in percent; Russian puts a no-break space before the sign.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a grade word and its number</comment>
        <extracomment>A grade word in quotes and its number: &quot;«высокая», 75 %&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>результат — %1</source>
        <extracomment>How a tipping point ends: the result in quotes.</extracomment>
        <translation>the result would be %1</translation>
    </message>
    <message>
        <source>результат не вычисляется: деление на ноль</source>
        <translation>the result could not be worked out: division by zero</translation>
    </message>
    <message>
        <source>результат не вычисляется: число выходит за пределы</source>
        <translation>the result could not be worked out: a number beyond range</translation>
    </message>
    <message>
        <source>Если вероятность %1 будет %2&#xa0;% (сейчас %3), %4</source>
        <extracomment>%1 the item, %2 a whole percent, %3 its probability now, %4 the result.</extracomment>
        <translation>If the probability of %1 were %2% (now %3), %4</translation>
    </message>
    <message>
        <source>Если вероятность %1 будет от %2 до %3&#xa0;% (сейчас %4), %5</source>
        <extracomment>%1 the item, %2 and %3 the whole percents of the run, %4 its probability now, %5 the result.</extracomment>
        <translation>If the probability of %1 were from %2 to %3% (now %4), %5</translation>
    </message>
    <message>
        <source>Если приоритет %1 будет %2 (сейчас %3), %4</source>
        <extracomment>%1 the item, %2 a whole number, %3 its priority now, %4 the result.</extracomment>
        <translation>If the priority of %1 were %2 (now %3), %4</translation>
    </message>
    <message>
        <source>Если приоритет %1 будет от %2 до %3 (сейчас %4), %5</source>
        <extracomment>%1 the item, %2 and %3 the whole numbers of the run, %4 its priority now, %5 the result.</extracomment>
        <translation>If the priority of %1 were from %2 to %3 (now %4), %5</translation>
    </message>
    <message>
        <source>Если «плюс» весомее «минуса», результат — %1</source>
        <translation>If the pro outweighed the con, the result would be %1</translation>
    </message>
    <message>
        <source>Если «минус» весомее «плюса», результат — %1</source>
        <translation>If the con outweighed the pro, the result would be %1</translation>
    </message>
    <message>
        <source>Если «минус» весомее «плюса» меньше чем в %1 раза, результат — %2</source>
        <translation>If the con outweighed the pro less than %1 times, the result would be %2</translation>
    </message>
    <message numerus="yes">
        <source>Если «минус» весомее «плюса» меньше чем в %1 раз, результат — %2</source>
        <translation>
            <numerusform>If the con outweighed the pro less than %1 time, the result would be %2</numerusform>
            <numerusform>If the con outweighed the pro less than %1 times, the result would be %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Если «минус» весомее «плюса» больше чем в %1 раза, результат — %2</source>
        <translation>If the con outweighed the pro more than %1 times, the result would be %2</translation>
    </message>
    <message numerus="yes">
        <source>Если «минус» весомее «плюса» больше чем в %1 раз, результат — %2</source>
        <translation>
            <numerusform>If the con outweighed the pro more than %1 time, the result would be %2</numerusform>
            <numerusform>If the con outweighed the pro more than %1 times, the result would be %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Если «плюс» весомее «минуса» меньше чем в %1 раза, результат — %2</source>
        <translation>If the pro outweighed the con less than %1 times, the result would be %2</translation>
    </message>
    <message numerus="yes">
        <source>Если «плюс» весомее «минуса» меньше чем в %1 раз, результат — %2</source>
        <translation>
            <numerusform>If the pro outweighed the con less than %1 time, the result would be %2</numerusform>
            <numerusform>If the pro outweighed the con less than %1 times, the result would be %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Если «плюс» весомее «минуса» больше чем в %1 раза, результат — %2</source>
        <translation>If the pro outweighed the con more than %1 times, the result would be %2</translation>
    </message>
    <message numerus="yes">
        <source>Если «плюс» весомее «минуса» больше чем в %1 раз, результат — %2</source>
        <translation>
            <numerusform>If the pro outweighed the con more than %1 time, the result would be %2</numerusform>
            <numerusform>If the pro outweighed the con more than %1 times, the result would be %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Если на шаге 3 ввести числа для «плюса» и «минуса», при выбранном сравнении:</source>
        <translation>If numbers for the pro and the con were typed on step 3, with the comparison as chosen:</translation>
    </message>
    <message>
        <source>плюс %1</source>
        <translation>pro %1</translation>
    </message>
    <message>
        <source>минус %1</source>
        <translation>con %1</translation>
    </message>
    <message>
        <source>плюс %1 %2</source>
        <translation>pro %1 %2</translation>
    </message>
    <message>
        <source>минус %1 %2</source>
        <translation>con %1 %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>rows named one after another</comment>
        <extracomment>Rows named one after another in the closing sentence of the tipping points.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Ни одно значение этого пункта не меняет результат: %1.</source>
        <translation>No value of this item changes the result: %1.</translation>
    </message>
    <message>
        <source>Ни одно значение этих пунктов не меняет результат: %1.</source>
        <translation>No value of these items changes the result: %1.</translation>
    </message>
    <message>
        <source>При каких значениях результат другой</source>
        <translation>Which values would give another result</translation>
    </message>
    <message>
        <source>Что если: результат %1, как и в решении</source>
        <extracomment>The what-if gives the decision&apos;s own result, in quotes.</extracomment>
        <translation>What if: the result would be %1, as in the decision</translation>
    </message>
    <message>
        <source>результат %1</source>
        <translation>the result would be %1</translation>
    </message>
    <message>
        <source>результат не вычисляется</source>
        <translation>the result could not be worked out</translation>
    </message>
    <message>
        <source>Что если: %1 (в решении — %2)</source>
        <extracomment>%1 what the what-if gives (&quot;результат «Принять»&quot;), %2 the decision&apos;s result in quotes.</extracomment>
        <translation>What if: %1 (in the decision, %2)</translation>
    </message>
</context>
<context>
    <name>ExplanationWindow</name>
    <message>
        <source>Почему такой результат</source>
        <translation>Why this result</translation>
    </message>
    <message>
        <source>Объяснение результата</source>
        <translation>Explanation of the result</translation>
    </message>
    <message>
        <source>Диаграмма вкладов</source>
        <translation>Contributions chart</translation>
    </message>
    <message>
        <source>Скопировать всё объяснение в буфер обмена</source>
        <translation>Copy the whole explanation to the clipboard</translation>
    </message>
    <message>
        <source>&amp;Копировать</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Закрыть</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A bar of the chart as a screen reader reads it: its label and its contribution.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Скопировано</source>
        <translation>Copied</translation>
    </message>
    <message>
        <source>Скопировано: всё объяснение в буфере обмена</source>
        <translation>Copied: the whole explanation is on the clipboard</translation>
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
        <source>Плюс %1 %2</source>
        <translation>Pro %1 %2</translation>
    </message>
    <message>
        <source>Минус %1 %2</source>
        <translation>Con %1 %2</translation>
    </message>
    <message>
        <source>%1: приоритет</source>
        <extracomment>A what-if field&apos;s accessible name: the row, then the field.</extracomment>
        <translation>%1: priority</translation>
    </message>
    <message>
        <source>%1: вероятность</source>
        <translation>%1: probability</translation>
    </message>
    <message>
        <source>Решение изменилось, пока было открыто объяснение: что если не перенесено.</source>
        <translation>The decision changed while the explanation was open: the what-if was not applied.</translation>
    </message>
    <message>
        <source>&amp;Сбросить</source>
        <translation>&amp;Reset</translation>
    </message>
    <message>
        <source>Вернуть оценки и сравнение, как в решении</source>
        <translation>Put the grades and the comparison back as they are in the decision</translation>
    </message>
    <message>
        <source>&amp;Перенести в решение</source>
        <translation>&amp;Apply to the decision</translation>
    </message>
    <message>
        <source>Записать эти оценки и сравнение в решение: в списки «плюсов» и «минусов» и на шаг 3</source>
        <translation>Write these grades and this comparison into the decision: into the lists of pros and cons and into step 3</translation>
    </message>
    <message>
        <source>Изменено, в решении — %1</source>
        <extracomment>A changed what-if value&apos;s tooltip: the value in the decision, in quotes.</extracomment>
        <translation>Changed; in the decision, %1</translation>
    </message>
    <message>
        <source>%1, %2; изменить — F2</source>
        <translation>%1, %2; F2 to change</translation>
    </message>
    <message>
        <source>%1; изменить — F2</source>
        <translation>%1; F2 to change</translation>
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
    <message>
        <source>файл защищён от записи</source>
        <translation>the file is protected from writing</translation>
    </message>
</context>
<context>
    <name>Grades</name>
    <message>
        <source>одинаковый</source>
        <translation>equal</translation>
    </message>
    <message>
        <source>несущественный</source>
        <translation>negligible</translation>
    </message>
    <message>
        <source>незначительный</source>
        <translation>slight</translation>
    </message>
    <message>
        <source>существенный</source>
        <translation>substantial</translation>
    </message>
    <message>
        <source>значительный</source>
        <translation>considerable</translation>
    </message>
    <message>
        <source>достоверно</source>
        <translation>certain</translation>
    </message>
    <message>
        <source>высокая</source>
        <translation>high</translation>
    </message>
    <message>
        <source>50 на 50</source>
        <translation>fifty-fifty</translation>
    </message>
    <message>
        <source>&quot;плюс&quot; на порядок весомее</source>
        <translation>“pro” is an order of magnitude weightier</translation>
    </message>
    <message>
        <source>&quot;плюс&quot; значительно весомее</source>
        <translation>“pro” is considerably weightier</translation>
    </message>
    <message>
        <source>&quot;плюс&quot; существенно весомее</source>
        <translation>“pro” is substantially weightier</translation>
    </message>
    <message>
        <source>&quot;плюс&quot; незначительно весомее</source>
        <translation>“pro” is slightly weightier</translation>
    </message>
    <message>
        <source>&quot;плюс&quot; несущественно весомее</source>
        <translation>“pro” is negligibly weightier</translation>
    </message>
    <message>
        <source>&quot;плюс&quot; и &quot;минус&quot; имеют одинаковый вес</source>
        <translation>“pro” and “con” weigh the same</translation>
    </message>
    <message>
        <source>&quot;минус&quot; несущественно весомее</source>
        <translation>“con” is negligibly weightier</translation>
    </message>
    <message>
        <source>&quot;минус&quot; незначительно весомее</source>
        <translation>“con” is slightly weightier</translation>
    </message>
    <message>
        <source>&quot;минус&quot; существенно весомее</source>
        <translation>“con” is substantially weightier</translation>
    </message>
    <message>
        <source>&quot;минус&quot; значительно весомее</source>
        <translation>“con” is considerably weightier</translation>
    </message>
    <message>
        <source>&quot;минус&quot; на порядок весомее</source>
        <translation>“con” is an order of magnitude weightier</translation>
    </message>
</context>
<context>
    <name>GuideWindow</name>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Как пользоваться программой Weighwise</source>
        <translation>How to use Weighwise</translation>
    </message>
    <message>
        <source>&amp;Закрыть</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>Язык</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Язык интерфейса</source>
        <translation>Interface language</translation>
    </message>
    <message>
        <source>&amp;Как в системе</source>
        <translation>&amp;System default</translation>
    </message>
    <message>
        <source>Русский, если система говорит по-русски, иначе английский</source>
        <translation>Russian when the system speaks Russian, English otherwise</translation>
    </message>
    <message>
        <source>&amp;Русский</source>
        <translation>&amp;Русский</translation>
    </message>
</context>
<context>
    <name>RecoveryCopy</name>
    <message>
        <source>нет права на запись в папку %1</source>
        <translation>no permission to write to the folder %1</translation>
    </message>
    <message>
        <source>не удалось создать файл %1</source>
        <translation>could not create the file %1</translation>
    </message>
</context>
<context>
    <name>RecoveryOffer</name>
    <message>
        <source>dd.MM.yyyy HH:mm</source>
        <comment>the date and time format of the question whether to restore a decision</comment>
        <translation>MMM d, yyyy h:mm AP</translation>
    </message>
    <message>
        <source>Weighwise был закрыт неожиданно. Восстановить решение «%1» (%2)?</source>
        <translation>Weighwise closed unexpectedly. Restore the decision “%1” (%2)?</translation>
    </message>
</context>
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
<context>
    <name>RestoreQuestion</name>
    <message>
        <source>&amp;Восстановить</source>
        <translation>&amp;Restore</translation>
    </message>
    <message>
        <source>&amp;Не восстанавливать</source>
        <translation>&amp;Don&apos;t restore</translation>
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
    <name>TForm1</name>
    <message>
        <source>Weighwise v1.1</source>
        <translation>Weighwise v1.1</translation>
    </message>
    <message>
        <source>Опишите решение, которые Вы должны принять:</source>
        <translation>Describe the decision you have to make:</translation>
    </message>
    <message>
        <source>Описание решения</source>
        <translation>Description of the decision</translation>
    </message>
    <message>
        <source>Опишите своими словами решение, которое нужно принять</source>
        <translation>Describe in your own words the decision you need to make</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Стереть всё описание решения</source>
        <translation>Erase the whole description of the decision</translation>
    </message>
    <message>
        <source>Далее</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Перейти к шагу 1: положительные стороны решения</source>
        <translation>Go on to step 1: the positive sides of the decision</translation>
    </message>
    <message>
        <source>Далее &gt;&gt;</source>
        <translation>Next &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Не&amp;давние решения</source>
        <translation>&amp;Recent decisions</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>&amp;Новое решение</source>
        <translation>&amp;New decision</translation>
    </message>
    <message>
        <source>&amp;Открыть решение...</source>
        <translation>&amp;Open decision...</translation>
    </message>
    <message>
        <source>&amp;Сохранить решение</source>
        <translation>&amp;Save decision</translation>
    </message>
    <message>
        <source>Сохранить решение &amp;как...</source>
        <translation>Save decision &amp;as...</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>Экспертные оценки</source>
        <translation>Expert coefficients...</translation>
    </message>
    <message>
        <source>Язык...</source>
        <translation>Language...</translation>
    </message>
    <message>
        <source>О программе...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Пример: взять ссуду в банке</source>
        <translation>Example: take out a bank loan</translation>
    </message>
    <message>
        <source>Решение без файла, которое программа сохранила сама</source>
        <translation>A decision without a file, saved by the program itself</translation>
    </message>
    <message>
        <source>&amp;Очистить список</source>
        <translation>&amp;Clear list</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>The main window&apos;s title: %1 the decision file&apos;s name, %2 the program&apos;s own title. The mark of unsaved changes goes in front of the whole title.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>С&amp;равнить решения...</source>
        <translation>Co&amp;mpare decisions...</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>При задании приоритета можно либо выбрать значение из выпадающего списка, либо ввести свой коэффициент (1-100), показывающий во сколько раз текущее значение приоритетнее предыдущего. Аналогичным образом задается значение вероятности.</source>
        <translation>For a priority, either pick a value from the drop-down list or type your own coefficient (1-100): how many times the item outweighs the one below it. A probability is set the same way.</translation>
    </message>
    <message>
        <source>Наименование нового пункта</source>
        <translation>Title of the new item</translation>
    </message>
    <message>
        <source>Введите наименование и нажмите Enter или кнопку «Добавить»</source>
        <translation>Type the title and press Enter or the “Add” button</translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Добавить пункт в конец списка</source>
        <translation>Add the item to the end of the list</translation>
    </message>
    <message>
        <source>Наименование</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Приоритет</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source>Вероятность</source>
        <translation>Probability</translation>
    </message>
    <message>
        <source>Список пунктов</source>
        <translation>List of items</translation>
    </message>
    <message>
        <source>Наименование, приоритет и вероятность каждого пункта</source>
        <translation>The title, priority and probability of each item</translation>
    </message>
    <message>
        <source>Переместить текущий пункт</source>
        <translation>Move the current item</translation>
    </message>
    <message>
        <source>Стрелка вверх поднимает текущий пункт на строку выше, стрелка вниз опускает на строку ниже; в строке списка то же делают Ctrl+стрелка вверх и Ctrl+стрелка вниз</source>
        <translation>The up arrow moves the current item one row up, the down arrow one row down; in a row of the list, Ctrl+Up and Ctrl+Down do the same</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Вернуться к предыдущему шагу</source>
        <translation>Go back to the previous step</translation>
    </message>
    <message>
        <source>&lt;&lt; Назад</source>
        <translation>&lt;&lt; Back</translation>
    </message>
    <message>
        <source>Далее</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Перейти к следующему шагу</source>
        <translation>Go on to the next step</translation>
    </message>
    <message>
        <source>Далее &gt;&gt;</source>
        <translation>Next &gt;&gt;</translation>
    </message>
    <message>
        <source>Вы должны ввести целое число от 0 до 100</source>
        <translation>You must enter a whole number from 0 to 100</translation>
    </message>
    <message>
        <source>Опишите положительные стороны решения, отсортировав их по приорететам так, чтобы наиболее значимые &quot;плюсы&quot; оказались вверху списка. Для каждого пункта определите насколько он приоритетнее предыдущего. Приблизительно оцените, вероятность каждого пункта.</source>
        <translation>Describe the positive sides of the decision in order of priority, with the most significant “pros” at the top of the list. For each item, decide how much more it matters than the one below it. Roughly estimate the probability of each item.</translation>
    </message>
    <message>
        <source>Опишите отрицательные стороны решения, отсортировав их по приорететам так, чтобы наиболее существенные &quot;минусы&quot; оказались вверху списка. Определите приоритетность каждого пункта относительно предыдущего. Приблизительно оцените, вероятность каждого пункта.</source>
        <translation>Describe the negative sides of the decision in order of priority, with the most serious “cons” at the top of the list. Decide the priority of each item relative to the one below it. Roughly estimate the probability of each item.</translation>
    </message>
    <message>
        <source>Ctrl+стрелка вверх или вниз перемещает пункт, %1 удаляет его</source>
        <translation>Ctrl+Up or Ctrl+Down moves the item, %1 deletes it</translation>
    </message>
    <message>
        <source>Наименование, пункт %1</source>
        <translation>Title, item %1</translation>
    </message>
    <message>
        <source>Приоритет, пункт %1</source>
        <translation>Priority, item %1</translation>
    </message>
    <message>
        <source>Вероятность, пункт %1</source>
        <translation>Probability, item %1</translation>
    </message>
    <message>
        <source>Шаг 1</source>
        <translation>Step 1</translation>
    </message>
    <message>
        <source>Шаг 2</source>
        <translation>Step 2</translation>
    </message>
    <message>
        <source>Удалить текущий пункт (%1)</source>
        <translation>Delete the current item (%1)</translation>
    </message>
    <message>
        <source>Удалить текущий пункт; в строке списка то же делает %1</source>
        <translation>Delete the current item; in a row of the list %1 does the same</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>О программе...</source>
        <translation>About Weighwise</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About the program</translation>
    </message>
    <message>
        <source>Назначение, принцип работы, условия использования и распространения</source>
        <translation>Purpose, how it works, terms of use and distribution</translation>
    </message>
    <message>
        <source>                                                              Weighwise 1.1.1

1. Назначение.

     Программа помогает принять решение, у которого есть как положительные, так и отрицательные последствия - &quot;плюсы&quot; и &quot;минусы&quot;. Тот, кто принимает решение, перечисляет все последствия, располагает их по значимости - от самого существенного к наименее существенному - и указывает вероятность каждого из них.

2. Принцип работы.

     Для &quot;плюсов&quot; и для &quot;минусов&quot; формируются сводные показатели, которые затем сравниваются между собой. Перевесившая сторона определяет совет: принимать решение или нет. Приоритет каждого пункта относительно предыдущего выражается словесными оценками (&quot;несущественный&quot;, &quot;значительный&quot; и другими), за которыми стоят числовые коэффициенты. Эти коэффициенты задаются в меню &quot;Настройки&quot;, и от них зависят результаты. Кроме готовых оценок можно вводить собственные коэффициенты приоритета и значения вероятности.

3. Условия использования.

     Программа предназначена для некоммерческого использования. Она предоставляется &quot;как есть&quot;: автор не несет ответственности за какой-либо ущерб, прямой или косвенный, связанный с ее использованием.

4. Условия распространения.

     Программа распространяется свободно. О массовом распространении, например на сборниках программ, просьба сообщить автору.

5. Связь с автором.

     Вопросы и пожелания присылайте по электронной почте: weighwise@example.org. Предложения по улучшению программы и конструктивная критика приветствуются.</source>
        <translation>                                                              Weighwise 1.1.1

1. Purpose.

     The program helps you make a decision that has both positive and negative consequences, “pros” and “cons”. Whoever makes the decision lists all its consequences, orders them by significance, from the most significant to the least, and gives the probability of each.

2. How it works.

     A total is worked out for the “pros” and another for the “cons”, and the two are compared. Whichever side outweighs the other gives the advice: to accept the decision or not. The priority of each item relative to the one below it is expressed by verbal grades (“negligible”, “considerable” and others), behind which stand numeric coefficients. These coefficients are set in the “Settings” menu, and the results depend on them. Besides the ready-made grades you can type your own priority coefficients and probability values.

3. Terms of use.

     The program is intended for non-commercial use. It is provided “as is”: the author is not liable for any damage, direct or indirect, connected with its use.

4. Terms of distribution.

     The program is distributed freely. Before distributing it widely, for example in software collections, please let the author know.

5. Contacting the author.

     Send questions and requests by e-mail to weighwise@example.org. Suggestions for improving the program and constructive criticism are welcome.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Закрыть окно</source>
        <translation>Close the window</translation>
    </message>
</context>
<context>
    <name>TfrmReduct</name>
    <message>
        <source>Шаг 3</source>
        <translation>Step 3</translation>
    </message>
    <message>
        <source>Пояснение к шагу 3</source>
        <translation>Explanation of step 3</translation>
    </message>
    <message>
        <source>Перед Вами самый большой &quot;плюс&quot; и самый большой &quot;минус&quot; принимаемого решения. 
Вы должны определить, что из них перевешивает. Если данные аспекты могут быть
выраженны численно (например, если &quot;плюсом&quot; является сумма предполагаемого
дохода, а &quot;минус&quot; сумма возможных расходов) введите их в форме. В противном случае
выберете приблизительную оценку в выпадающем списке.</source>
        <translation>Here are the largest “pro” and the largest “con” of the decision you are making.
You have to decide which of the two outweighs the other. If they can be put
in numbers (for example, if the “pro” is an expected income and the “con”
the possible expenses), enter the numbers in the form. Otherwise choose
a rough grade from the drop-down list.</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Самый большой плюс</source>
        <translation>Largest pro</translation>
    </message>
    <message>
        <source>Наименование и вероятность первого пункта списка плюсов</source>
        <translation>The title and probability of the first item of the pros list</translation>
    </message>
    <message>
        <source>Самый большой минус</source>
        <translation>Largest con</translation>
    </message>
    <message>
        <source>Наименование и вероятность первого пункта списка минусов</source>
        <translation>The title and probability of the first item of the cons list</translation>
    </message>
    <message>
        <source>Сравнение плюса и минуса</source>
        <translation>Comparison of the pro and the con</translation>
    </message>
    <message>
        <source>Сравнение плюса и минуса: что из них перевешивает</source>
        <translation>Comparison of the pro and the con: which of them outweighs the other</translation>
    </message>
    <message>
        <source>Численные показатели:</source>
        <translation>Numeric values:</translation>
    </message>
    <message>
        <source>Численный показатель плюса</source>
        <translation>Numeric value of the pro</translation>
    </message>
    <message>
        <source>Например, сумма предполагаемого дохода</source>
        <translation>For example, the expected income</translation>
    </message>
    <message>
        <source>Численный показатель минуса</source>
        <translation>Numeric value of the con</translation>
    </message>
    <message>
        <source>Например, сумма возможных расходов</source>
        <translation>For example, the possible expenses</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Вернуться к шагу 2: отрицательные стороны решения</source>
        <translation>Go back to step 2: the negative sides of the decision</translation>
    </message>
    <message>
        <source>&lt;&lt; Назад</source>
        <translation>&lt;&lt; Back</translation>
    </message>
    <message>
        <source>Далее</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Вычислить результат</source>
        <translation>Calculate the result</translation>
    </message>
    <message>
        <source>Далее &gt;&gt;</source>
        <translation>Next &gt;&gt;</translation>
    </message>
    <message>
        <source>Внимание! В списках &quot;плюсов&quot; и &quot;минусов&quot; должны присутствовать значения.</source>
        <translation>Warning! Both the “pros” and the “cons” lists must hold items.</translation>
    </message>
    <message>
        <source>Введенное значение должно быть больше 1</source>
        <translation>The value entered must be at least 1</translation>
    </message>
    <message>
        <source>Главный „плюс“ или „минус“ изменился: сравнение сброшено</source>
        <translation>The top “pro” or “con” has changed: the comparison has been reset</translation>
    </message>
</context>
<context>
    <name>TfrmResult</name>
    <message>
        <source>Результат</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Описание решения</source>
        <translation>Description of the decision</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Вернуться к шагу 3</source>
        <translation>Go back to step 3</translation>
    </message>
    <message>
        <source>Закончить</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Начать новое решение или выйти из программы</source>
        <translation>Start a new decision or quit the program</translation>
    </message>
    <message>
        <source>Почему?</source>
        <translation>Why?</translation>
    </message>
    <message>
        <source>Почему такой результат: вклад каждого пункта и что изменило бы результат</source>
        <translation>Why this result: each item&apos;s contribution and what would change the result</translation>
    </message>
    <message>
        <source>&amp;Почему?</source>
        <translation>&amp;Why?</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Сохранить решение в файл</source>
        <translation>Save the decision to a file</translation>
    </message>
    <message>
        <source>&amp;Сохранить...</source>
        <translation>&amp;Save...</translation>
    </message>
    <message>
        <source>Отчёт</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Сохранить отчёт о решении в PDF или HTML</source>
        <translation>Save a report of the decision as PDF or HTML</translation>
    </message>
    <message>
        <source>&amp;Отчёт...</source>
        <translation>&amp;Report...</translation>
    </message>
    <message>
        <source>Печать</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Напечатать отчёт о решении</source>
        <translation>Print a report of the decision</translation>
    </message>
    <message>
        <source>П&amp;ечать...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>Плюсы перевешивают минусы: решение стоит принять</source>
        <translation>The pros outweigh the cons: the decision is worth accepting</translation>
    </message>
    <message>
        <source>Минусы перевешивают плюсы: решение принимать не стоит</source>
        <translation>The cons outweigh the pros: the decision is not worth accepting</translation>
    </message>
    <message>
        <source>Плюсы и минусы весят одинаково</source>
        <translation>The pros and the cons weigh the same</translation>
    </message>
    <message>
        <source>Результат: %1</source>
        <translation>Result: %1</translation>
    </message>
    <message>
        <source>Результат: %1. %2</source>
        <extracomment>The result window&apos;s description for a screen reader: the verdict, then what it means.</extracomment>
        <translation>Result: %1. %2</translation>
    </message>
    <message>
        <source>Вернуться к началу?</source>
        <translation>Go back to the start?</translation>
    </message>
</context>
<context>
    <name>TfrmSetting</name>
    <message>
        <source>Настройка экспертных оценок</source>
        <translation>Expert coefficients</translation>
    </message>
    <message>
        <source>Установите коэффициенты таким образом, чтобы они отражали Ваше восприятие числового выражения для каждой из экспертных оценок. Например, если &quot;существенно&quot; для Вас - это разница в полтора раза, установите напротив слова &quot;существенный&quot; значение 1,5</source>
        <translation>Set the coefficients so that they show what each expert grade means to you in numbers. For example, if “substantially” means one and a half times to you, set 1.5 next to the word “substantial”.</translation>
    </message>
    <message>
        <source>Коэффициенты приоритетов</source>
        <translation>Priority coefficients</translation>
    </message>
    <message>
        <source>несущественный</source>
        <translation>negligible</translation>
    </message>
    <message>
        <source>Коэффициент приоритета «несущественный»</source>
        <translation>Priority coefficient “negligible”</translation>
    </message>
    <message>
        <source>Изменить коэффициент приоритета «несущественный»</source>
        <translation>Change the priority coefficient “negligible”</translation>
    </message>
    <message>
        <source>Стрелка вверх прибавляет 0,05, стрелка вниз отнимает 0,05</source>
        <translation>The up arrow adds 0.05, the down arrow subtracts 0.05</translation>
    </message>
    <message>
        <source>незначительный</source>
        <translation>slight</translation>
    </message>
    <message>
        <source>Коэффициент приоритета «незначительный»</source>
        <translation>Priority coefficient “slight”</translation>
    </message>
    <message>
        <source>Изменить коэффициент приоритета «незначительный»</source>
        <translation>Change the priority coefficient “slight”</translation>
    </message>
    <message>
        <source>существенный</source>
        <translation>substantial</translation>
    </message>
    <message>
        <source>Коэффициент приоритета «существенный»</source>
        <translation>Priority coefficient “substantial”</translation>
    </message>
    <message>
        <source>Изменить коэффициент приоритета «существенный»</source>
        <translation>Change the priority coefficient “substantial”</translation>
    </message>
    <message>
        <source>значительный</source>
        <translation>considerable</translation>
    </message>
    <message>
        <source>Коэффициент приоритета «значительный»</source>
        <translation>Priority coefficient “considerable”</translation>
    </message>
    <message>
        <source>Изменить коэффициент приоритета «значительный»</source>
        <translation>Change the priority coefficient “considerable”</translation>
    </message>
    <message>
        <source>Коэффициенты сравнения</source>
        <translation>Comparison coefficients</translation>
    </message>
    <message>
        <source>Коэффициент сравнения «несущественный»</source>
        <translation>Comparison coefficient “negligible”</translation>
    </message>
    <message>
        <source>Изменить коэффициент сравнения «несущественный»</source>
        <translation>Change the comparison coefficient “negligible”</translation>
    </message>
    <message>
        <source>Коэффициент сравнения «незначительный»</source>
        <translation>Comparison coefficient “slight”</translation>
    </message>
    <message>
        <source>Изменить коэффициент сравнения «незначительный»</source>
        <translation>Change the comparison coefficient “slight”</translation>
    </message>
    <message>
        <source>Коэффициент сравнения «существенный»</source>
        <translation>Comparison coefficient “substantial”</translation>
    </message>
    <message>
        <source>Изменить коэффициент сравнения «существенный»</source>
        <translation>Change the comparison coefficient “substantial”</translation>
    </message>
    <message>
        <source>Коэффициент сравнения «значительный»</source>
        <translation>Comparison coefficient “considerable”</translation>
    </message>
    <message>
        <source>Изменить коэффициент сравнения «значительный»</source>
        <translation>Change the comparison coefficient “considerable”</translation>
    </message>
    <message>
        <source>на порядок</source>
        <translation>order of magnitude</translation>
    </message>
    <message>
        <source>Коэффициент сравнения «на порядок»</source>
        <translation>Comparison coefficient “order of magnitude”</translation>
    </message>
    <message>
        <source>Изменить коэффициент сравнения «на порядок»</source>
        <translation>Change the comparison coefficient “order of magnitude”</translation>
    </message>
    <message>
        <source>Коэффициенты вероятностей</source>
        <translation>Probability coefficients</translation>
    </message>
    <message>
        <source>достоверно</source>
        <translation>certain</translation>
    </message>
    <message>
        <source>Коэффициент вероятности «достоверно»</source>
        <translation>Probability coefficient “certain”</translation>
    </message>
    <message>
        <source>Изменить коэффициент вероятности «достоверно»</source>
        <translation>Change the probability coefficient “certain”</translation>
    </message>
    <message>
        <source>высокая</source>
        <translation>high</translation>
    </message>
    <message>
        <source>Коэффициент вероятности «высокая»</source>
        <translation>Probability coefficient “high”</translation>
    </message>
    <message>
        <source>Изменить коэффициент вероятности «высокая»</source>
        <translation>Change the probability coefficient “high”</translation>
    </message>
    <message>
        <source>50 на 50</source>
        <translation>fifty-fifty</translation>
    </message>
    <message>
        <source>Коэффициент вероятности «50 на 50»</source>
        <translation>Probability coefficient “fifty-fifty”</translation>
    </message>
    <message>
        <source>Изменить коэффициент вероятности «50 на 50»</source>
        <translation>Change the probability coefficient “fifty-fifty”</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Сохранить коэффициенты и закрыть окно</source>
        <translation>Save the coefficients and close the window</translation>
    </message>
    <message>
        <source>Стандартные</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>Вернуть стандартные коэффициенты и сохранить их</source>
        <translation>Restore the standard coefficients and save them</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Закрыть окно без сохранения</source>
        <translation>Close the window without saving</translation>
    </message>
    <message>
        <source>Введенное значение должно быть больше 1</source>
        <translation>The value entered must be at least 1</translation>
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
<context>
    <name>Verdict</name>
    <message>
        <source>Принять</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>Не принимать</source>
        <translation>Do not accept</translation>
    </message>
    <message>
        <source>50/50</source>
        <translation>50/50</translation>
    </message>
</context>
</TS>
