<?xml version='1.0' encoding='utf-8'?>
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
        <translation>the decision file (.wwd) to open</translation>
    </message>
    <message>
        <source>[файл]</source>
        <translation>[file]</translation>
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
        <source>"плюс" на порядок весомее</source>
        <translation>"pro" is an order of magnitude weightier</translation>
    </message>
    <message>
        <source>"плюс" значительно весомее</source>
        <translation>"pro" is considerably weightier</translation>
    </message>
    <message>
        <source>"плюс" существенно весомее</source>
        <translation>"pro" is substantially weightier</translation>
    </message>
    <message>
        <source>"плюс" незначительно весомее</source>
        <translation>"pro" is slightly weightier</translation>
    </message>
    <message>
        <source>"плюс" несущественно весомее</source>
        <translation>"pro" is negligibly weightier</translation>
    </message>
    <message>
        <source>"плюс" и "минус" имеют одинаковый вес</source>
        <translation>"pro" and "con" weigh the same</translation>
    </message>
    <message>
        <source>"минус" несущественно весомее</source>
        <translation>"con" is negligibly weightier</translation>
    </message>
    <message>
        <source>"минус" незначительно весомее</source>
        <translation>"con" is slightly weightier</translation>
    </message>
    <message>
        <source>"минус" существенно весомее</source>
        <translation>"con" is substantially weightier</translation>
    </message>
    <message>
        <source>"минус" значительно весомее</source>
        <translation>"con" is considerably weightier</translation>
    </message>
    <message>
        <source>"минус" на порядок весомее</source>
        <translation>"con" is an order of magnitude weightier</translation>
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