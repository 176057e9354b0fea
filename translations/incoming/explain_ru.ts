<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="ru">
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
</context>
</TS>
