// What the user reads, as the tests, the soak and the tools expect it.
#pragma once

#include <QString>

inline const QString ExampleDescription = QStringLiteral("Пример: взять ссуду в банке");
inline const QString RestartQuestion = QStringLiteral("Вернуться к началу?");
inline const QString NumberRefusal = QStringLiteral("Введенное значение должно быть больше 1");
inline const QString EmptyListWarning = QStringLiteral(
    "Внимание! В списках \"плюсов\" и \"минусов\" должны присутствовать значения.");
