<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>CommandLine</name>
    <message>
        <source>Weighwise: взвешивает плюсы и минусы решения и даёт рекомендацию.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл решения (.wwd), который нужно открыть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[файл]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExplanationWindow</name>
    <message>
        <source>Почему такой результат</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Объяснение результата</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Диаграмма вкладов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скопировать всё объяснение в буфер обмена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Копировать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Закрыть</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Weighwise v1.1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Опишите решение, которые Вы должны принять:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Описание решения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Опишите своими словами решение, которое нужно принять</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пример: взять ссуду в банке</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Стереть всё описание решения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Далее</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Перейти к шагу 1: положительные стороны решения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Далее &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не&amp;давние решения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Новое решение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Открыть решение...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Сохранить решение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить решение &amp;как...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Экспертные оценки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>О программе...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Form2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>При задании приоритета можно либо выбрать значение из выпадающего списка, либо ввести свой коэффициент (1-100), показывающий во сколько раз текущее значение приоритетнее предыдущего. Аналогичным образом задается значение вероятности.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Наименование нового пункта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Введите наименование и нажмите Enter или кнопку «Добавить»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Добавить пункт в конец списка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Наименование</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Приоритет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вероятность</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Список пунктов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Наименование, приоритет и вероятность каждого пункта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Переместить текущий пункт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Стрелка вверх поднимает текущий пункт на строку выше, стрелка вниз опускает на строку ниже; в строке списка то же делают Ctrl+стрелка вверх и Ctrl+стрелка вниз</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Назад</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вернуться к предыдущему шагу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt; Назад</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Далее</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Перейти к следующему шагу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Далее &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>О программе...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>О программе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Назначение, принцип работы, условия использования и распространения</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть окно</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmReduct</name>
    <message>
        <source>Шаг 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пояснение к шагу 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Перед Вами самый большой &quot;плюс&quot; и самый большой &quot;минус&quot; принимаемого решения. 
Вы должны определить, что из них перевешивает. Если данные аспекты могут быть
выраженны численно (например, если &quot;плюсом&quot; является сумма предполагаемого
дохода, а &quot;минус&quot; сумма возможных расходов) введите их в форме. В противном случае
выберете приблизительную оценку в выпадающем списке.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Самый большой плюс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Наименование и вероятность первого пункта списка плюсов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Самый большой минус</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Наименование и вероятность первого пункта списка минусов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сравнение плюса и минуса</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сравнение плюса и минуса: что из них перевешивает</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Численные показатели:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Численный показатель плюса</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Например, сумма предполагаемого дохода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Численный показатель минуса</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Например, сумма возможных расходов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Назад</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вернуться к шагу 2: отрицательные стороны решения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt; Назад</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Далее</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вычислить результат</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Далее &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmResult</name>
    <message>
        <source>Результат</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Описание решения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memo1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Назад</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вернуться к шагу 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закончить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Начать новое решение или выйти из программы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Почему?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Почему такой результат: вклад каждого пункта и что изменило бы результат</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Почему?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить решение в файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Сохранить...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отчёт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить отчёт о решении в PDF или HTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Отчёт...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Печать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Напечатать отчёт о решении</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>П&amp;ечать...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmSetting</name>
    <message>
        <source>Настройка экспертных оценок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Установите коэффициенты таким образом, чтобы они отражали Ваше восприятие числового выражения для каждой из экспертных оценок. Например, если &quot;существенно&quot; для Вас - это разница в полтора раза, установите напротив слова &quot;существенный&quot; значение 1,5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Коэффициенты приоритетов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>несущественный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Коэффициент приоритета «несущественный»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изменить коэффициент приоритета «несущественный»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Стрелка вверх прибавляет 0,05, стрелка вниз отнимает 0,05</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>незначительный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Коэффициент приоритета «незначительный»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изменить коэффициент приоритета «незначительный»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>существенный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Коэффициент приоритета «существенный»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изменить коэффициент приоритета «существенный»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>значительный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Коэффициент приоритета «значительный»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изменить коэффициент приоритета «значительный»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Коэффициенты сравнения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Коэффициент сравнения «несущественный»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изменить коэффициент сравнения «несущественный»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Коэффициент сравнения «незначительный»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изменить коэффициент сравнения «незначительный»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Коэффициент сравнения «существенный»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изменить коэффициент сравнения «существенный»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Коэффициент сравнения «значительный»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изменить коэффициент сравнения «значительный»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>на порядок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Коэффициент сравнения «на порядок»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изменить коэффициент сравнения «на порядок»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Коэффициенты вероятностей</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>достоверно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Коэффициент вероятности «достоверно»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изменить коэффициент вероятности «достоверно»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>высокая</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Коэффициент вероятности «высокая»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изменить коэффициент вероятности «высокая»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50 на 50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Коэффициент вероятности «50 на 50»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изменить коэффициент вероятности «50 на 50»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ОК</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить коэффициенты и закрыть окно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Стандартные</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вернуть стандартные коэффициенты и сохранить их</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть окно без сохранения</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
