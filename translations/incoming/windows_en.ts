<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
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
        <translation>Expert coefficients</translation>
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
        <source>%1 — Weighwise v1.1</source>
        <extracomment>The main window&apos;s title: the decision file&apos;s name, &quot;*&quot; in front while the decision differs from its file.</extracomment>
        <translation>%1 — Weighwise v1.1</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>При задании приоритета можно либо выбрать значение из выпадающего списка, либо ввести свой коэффициент (1-100), показывающий во сколько раз текущее значение приоритетнее предыдущего. Аналогичным образом задается значение вероятности.</source>
        <translation>For a priority, either pick a value from the drop-down list or type your own coefficient (1-100): how many times the item outweighs the one before it. A probability is set the same way.</translation>
    </message>
    <message>
        <source>Наименование нового пункта</source>
        <translation>Title of the new item</translation>
    </message>
    <message>
        <source>Введите наименование и нажмите Enter или кнопку «Добавить»</source>
        <translation>Type the title and press Enter or the &quot;Add&quot; button</translation>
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
        <translation>Up arrow moves the current item one row up, down arrow one row down; in a row of the list Ctrl+Up and Ctrl+Down do the same</translation>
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
        <translation>Describe the positive sides of the decision, sorted by priority so that the most significant &quot;pros&quot; are at the top of the list. For each item, decide how much more it matters than the one before it. Roughly estimate the probability of each item.</translation>
    </message>
    <message>
        <source>Опишите отрицательные стороны решения, отсортировав их по приорететам так, чтобы наиболее существенные &quot;минусы&quot; оказались вверху списка. Определите приоритетность каждого пункта относительно предыдущего. Приблизительно оцените, вероятность каждого пункта.</source>
        <translation>Describe the negative sides of the decision, sorted by priority so that the most serious &quot;cons&quot; are at the top of the list. Decide the priority of each item relative to the one before it. Roughly estimate the probability of each item.</translation>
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

     The program helps you take a decision that has both positive and negative consequences, &quot;pros&quot; and &quot;cons&quot;. Whoever takes the decision lists all its consequences, orders them by significance, from the most significant to the least, and gives the probability of each.

2. How it works.

     Summary figures are formed for the &quot;pros&quot; and for the &quot;cons&quot; and then compared with each other. The side that outweighs the other gives the advice: to take the decision or not. The priority of each item relative to the one before it is expressed by verbal grades (&quot;negligible&quot;, &quot;considerable&quot; and others), behind which stand numeric coefficients. These coefficients are set in the &quot;Settings&quot; menu, and the results depend on them. Besides the ready-made grades you can type your own priority coefficients and probability values.

3. Terms of use.

     The program is intended for non-commercial use. It is provided &quot;as is&quot;: the author is not liable for any damage, direct or indirect, connected with its use.

4. Terms of distribution.

     The program is distributed freely. Before distributing it widely, for example on software collections, please let the author know.

5. Contacting the author.

     Send questions and wishes by e-mail to weighwise@example.org. Suggestions for improving the program and constructive criticism are welcome.</translation>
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
        <translation>Here are the largest &quot;pro&quot; and the largest &quot;con&quot; of the decision you are taking.
You have to decide which of the two outweighs the other. If they can be put
in numbers (for example, if the &quot;pro&quot; is an expected income and the &quot;con&quot;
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
        <translation>Warning! Both the &quot;pros&quot; and the &quot;cons&quot; lists must hold items.</translation>
    </message>
    <message>
        <source>Введенное значение должно быть больше 1</source>
        <translation>The value entered must be at least 1</translation>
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
        <translation>The pros outweigh the cons: the decision is worth taking</translation>
    </message>
    <message>
        <source>Минусы перевешивают плюсы: решение принимать не стоит</source>
        <translation>The cons outweigh the pros: the decision is not worth taking</translation>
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
        <translation>Set the coefficients so that they show what each expert grade means to you in numbers. For example, if &quot;substantially&quot; means one and a half times to you, set 1.5 next to the word &quot;substantial&quot;.</translation>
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
        <translation>Priority coefficient &quot;negligible&quot;</translation>
    </message>
    <message>
        <source>Изменить коэффициент приоритета «несущественный»</source>
        <translation>Change the priority coefficient &quot;negligible&quot;</translation>
    </message>
    <message>
        <source>Стрелка вверх прибавляет 0,05, стрелка вниз отнимает 0,05</source>
        <translation>Up arrow adds 0.05, down arrow takes away 0.05</translation>
    </message>
    <message>
        <source>незначительный</source>
        <translation>slight</translation>
    </message>
    <message>
        <source>Коэффициент приоритета «незначительный»</source>
        <translation>Priority coefficient &quot;slight&quot;</translation>
    </message>
    <message>
        <source>Изменить коэффициент приоритета «незначительный»</source>
        <translation>Change the priority coefficient &quot;slight&quot;</translation>
    </message>
    <message>
        <source>существенный</source>
        <translation>substantial</translation>
    </message>
    <message>
        <source>Коэффициент приоритета «существенный»</source>
        <translation>Priority coefficient &quot;substantial&quot;</translation>
    </message>
    <message>
        <source>Изменить коэффициент приоритета «существенный»</source>
        <translation>Change the priority coefficient &quot;substantial&quot;</translation>
    </message>
    <message>
        <source>значительный</source>
        <translation>considerable</translation>
    </message>
    <message>
        <source>Коэффициент приоритета «значительный»</source>
        <translation>Priority coefficient &quot;considerable&quot;</translation>
    </message>
    <message>
        <source>Изменить коэффициент приоритета «значительный»</source>
        <translation>Change the priority coefficient &quot;considerable&quot;</translation>
    </message>
    <message>
        <source>Коэффициенты сравнения</source>
        <translation>Comparison coefficients</translation>
    </message>
    <message>
        <source>Коэффициент сравнения «несущественный»</source>
        <translation>Comparison coefficient &quot;negligible&quot;</translation>
    </message>
    <message>
        <source>Изменить коэффициент сравнения «несущественный»</source>
        <translation>Change the comparison coefficient &quot;negligible&quot;</translation>
    </message>
    <message>
        <source>Коэффициент сравнения «незначительный»</source>
        <translation>Comparison coefficient &quot;slight&quot;</translation>
    </message>
    <message>
        <source>Изменить коэффициент сравнения «незначительный»</source>
        <translation>Change the comparison coefficient &quot;slight&quot;</translation>
    </message>
    <message>
        <source>Коэффициент сравнения «существенный»</source>
        <translation>Comparison coefficient &quot;substantial&quot;</translation>
    </message>
    <message>
        <source>Изменить коэффициент сравнения «существенный»</source>
        <translation>Change the comparison coefficient &quot;substantial&quot;</translation>
    </message>
    <message>
        <source>Коэффициент сравнения «значительный»</source>
        <translation>Comparison coefficient &quot;considerable&quot;</translation>
    </message>
    <message>
        <source>Изменить коэффициент сравнения «значительный»</source>
        <translation>Change the comparison coefficient &quot;considerable&quot;</translation>
    </message>
    <message>
        <source>на порядок</source>
        <translation>order of magnitude</translation>
    </message>
    <message>
        <source>Коэффициент сравнения «на порядок»</source>
        <translation>Comparison coefficient &quot;order of magnitude&quot;</translation>
    </message>
    <message>
        <source>Изменить коэффициент сравнения «на порядок»</source>
        <translation>Change the comparison coefficient &quot;order of magnitude&quot;</translation>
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
        <translation>Probability coefficient &quot;certain&quot;</translation>
    </message>
    <message>
        <source>Изменить коэффициент вероятности «достоверно»</source>
        <translation>Change the probability coefficient &quot;certain&quot;</translation>
    </message>
    <message>
        <source>высокая</source>
        <translation>high</translation>
    </message>
    <message>
        <source>Коэффициент вероятности «высокая»</source>
        <translation>Probability coefficient &quot;high&quot;</translation>
    </message>
    <message>
        <source>Изменить коэффициент вероятности «высокая»</source>
        <translation>Change the probability coefficient &quot;high&quot;</translation>
    </message>
    <message>
        <source>50 на 50</source>
        <translation>fifty-fifty</translation>
    </message>
    <message>
        <source>Коэффициент вероятности «50 на 50»</source>
        <translation>Probability coefficient &quot;fifty-fifty&quot;</translation>
    </message>
    <message>
        <source>Изменить коэффициент вероятности «50 на 50»</source>
        <translation>Change the probability coefficient &quot;fifty-fifty&quot;</translation>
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
</TS>
