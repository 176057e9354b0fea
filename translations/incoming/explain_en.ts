<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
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
        <extracomment>A single grade change: the pro&apos;s number, the grade before and after, and the result it gives, each in quotes.</extracomment>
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
        <extracomment>A single grade change: the pro&apos;s number, its title, the grade before and after, and the result it gives, each but the number in quotes.</extracomment>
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
</context>
</TS>
