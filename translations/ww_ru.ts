<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="ru">
<context>
    <name>ComparisonContent</name>
    <message numerus="yes">
        <source>в %1 раз</source>
        <extracomment>%1 is a whole number: how many times one side outweighs the other.</extracomment>
        <translation>
            <numerusform>в %1 раз</numerusform>
            <numerusform>в %1 раза</numerusform>
            <numerusform>в %1 раз</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ComparisonWindow</name>
    <message numerus="yes">
        <source>Сравнить можно не больше %n решений: остальные файлы не добавлены.</source>
        <translation>
            <numerusform>Сравнить можно не больше %n решения: остальные файлы не добавлены.</numerusform>
            <numerusform>Сравнить можно не больше %n решений: остальные файлы не добавлены.</numerusform>
            <numerusform>Сравнить можно не больше %n решений: остальные файлы не добавлены.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DecisionFile</name>
    <message numerus="yes">
        <source>название длиннее %n символов</source>
        <translation>
            <numerusform>название длиннее %n символа</numerusform>
            <numerusform>название длиннее %n символов</numerusform>
            <numerusform>название длиннее %n символов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>приоритет длиннее %n символов</source>
        <translation>
            <numerusform>приоритет длиннее %n символа</numerusform>
            <numerusform>приоритет длиннее %n символов</numerusform>
            <numerusform>приоритет длиннее %n символов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>вероятность длиннее %n символов</source>
        <translation>
            <numerusform>вероятность длиннее %n символа</numerusform>
            <numerusform>вероятность длиннее %n символов</numerusform>
            <numerusform>вероятность длиннее %n символов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>описание решения длиннее %n символов</source>
        <translation>
            <numerusform>описание решения длиннее %n символа</numerusform>
            <numerusform>описание решения длиннее %n символов</numerusform>
            <numerusform>описание решения длиннее %n символов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>численный показатель плюса на шаге 3 длиннее %n символов</source>
        <translation>
            <numerusform>численный показатель плюса на шаге 3 длиннее %n символа</numerusform>
            <numerusform>численный показатель плюса на шаге 3 длиннее %n символов</numerusform>
            <numerusform>численный показатель плюса на шаге 3 длиннее %n символов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>сравнение на шаге 3 длиннее %n символов</source>
        <translation>
            <numerusform>сравнение на шаге 3 длиннее %n символа</numerusform>
            <numerusform>сравнение на шаге 3 длиннее %n символов</numerusform>
            <numerusform>сравнение на шаге 3 длиннее %n символов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>численный показатель минуса на шаге 3 длиннее %n символов</source>
        <translation>
            <numerusform>численный показатель минуса на шаге 3 длиннее %n символа</numerusform>
            <numerusform>численный показатель минуса на шаге 3 длиннее %n символов</numerusform>
            <numerusform>численный показатель минуса на шаге 3 длиннее %n символов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>в списке „плюсов“ больше %n пунктов</source>
        <translation>
            <numerusform>в списке „плюсов“ больше %n пункта</numerusform>
            <numerusform>в списке „плюсов“ больше %n пунктов</numerusform>
            <numerusform>в списке „плюсов“ больше %n пунктов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>в списке „минусов“ больше %n пунктов</source>
        <translation>
            <numerusform>в списке „минусов“ больше %n пункта</numerusform>
            <numerusform>в списке „минусов“ больше %n пунктов</numerusform>
            <numerusform>в списке „минусов“ больше %n пунктов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExplanationContent</name>
    <message numerus="yes">
        <source>Результат %1. «Плюсы» весомее «минусов» в %2 раз.</source>
        <extracomment>%1 is the result in quotes, %2 a whole number: how many times the pros outweigh the cons.</extracomment>
        <translation>
            <numerusform>Результат %1. «Плюсы» весомее «минусов» в %2 раз.</numerusform>
            <numerusform>Результат %1. «Плюсы» весомее «минусов» в %2 раза.</numerusform>
            <numerusform>Результат %1. «Плюсы» весомее «минусов» в %2 раз.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Результат %1. «Минусы» весомее «плюсов» в %2 раз.</source>
        <extracomment>%1 is the result in quotes, %2 a whole number: how many times the cons outweigh the pros.</extracomment>
        <translation>
            <numerusform>Результат %1. «Минусы» весомее «плюсов» в %2 раз.</numerusform>
            <numerusform>Результат %1. «Минусы» весомее «плюсов» в %2 раза.</numerusform>
            <numerusform>Результат %1. «Минусы» весомее «плюсов» в %2 раз.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Если «минус» весомее «плюса» меньше чем в %1 раз, результат — %2</source>
        <translation>
            <numerusform>Если «минус» весомее «плюса» меньше чем в %1 раз, результат — %2</numerusform>
            <numerusform>Если «минус» весомее «плюса» меньше чем в %1 раза, результат — %2</numerusform>
            <numerusform>Если «минус» весомее «плюса» меньше чем в %1 раз, результат — %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Если «минус» весомее «плюса» больше чем в %1 раз, результат — %2</source>
        <translation>
            <numerusform>Если «минус» весомее «плюса» больше чем в %1 раз, результат — %2</numerusform>
            <numerusform>Если «минус» весомее «плюса» больше чем в %1 раза, результат — %2</numerusform>
            <numerusform>Если «минус» весомее «плюса» больше чем в %1 раз, результат — %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Если «плюс» весомее «минуса» меньше чем в %1 раз, результат — %2</source>
        <translation>
            <numerusform>Если «плюс» весомее «минуса» меньше чем в %1 раз, результат — %2</numerusform>
            <numerusform>Если «плюс» весомее «минуса» меньше чем в %1 раза, результат — %2</numerusform>
            <numerusform>Если «плюс» весомее «минуса» меньше чем в %1 раз, результат — %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Если «плюс» весомее «минуса» больше чем в %1 раз, результат — %2</source>
        <translation>
            <numerusform>Если «плюс» весомее «минуса» больше чем в %1 раз, результат — %2</numerusform>
            <numerusform>Если «плюс» весомее «минуса» больше чем в %1 раза, результат — %2</numerusform>
            <numerusform>Если «плюс» весомее «минуса» больше чем в %1 раз, результат — %2</numerusform>
        </translation>
    </message>
</context>
</TS>
