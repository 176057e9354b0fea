#include "biset.h"

#include "bivars.h"
#include "platform/convert.h"
#include "platform/dialogs.h"
#include "platform/look.h"

#include <QKeyEvent>
#include <QScopedValueRollback>

#include <array>

TfrmSetting *frmSetting = nullptr;

namespace {

struct Binding
{
    QLineEdit *edit;
    double *coefficient;
};

// The edits with their coefficients in the order the dialog fills them and takes them back:
// priorities, comparisons ("на порядок" first), then the three probabilities.
std::array<Binding, 12> bindings(const Ui::TfrmSetting &form)
{
    return { {
        { form.Edit2, &iKW2 },
        { form.Edit3, &iKW3 },
        { form.Edit4, &iKW4 },
        { form.Edit5, &iKW5 },
        { form.Edit6, &iChgVal11 },
        { form.Edit7, &iChgVal7 },
        { form.Edit8, &iChgVal8 },
        { form.Edit9, &iChgVal9 },
        { form.Edit10, &iChgVal10 },
        { form.Edit1, &iKP1 },
        { form.Edit11, &iKP2 },
        { form.Edit12, &iKP3 },
    } };
}
constexpr int ComparisonsEnd = 9; // the reciprocals follow the first nine, before the probabilities

} // namespace

TfrmSetting::TfrmSetting(QWidget *parent, FormBuild build)
    : BuiltOnFirstShow(parent)
{
    buildWhen(build);
}

void TfrmSetting::buildControls()
{
    m_ui.setupUi(this);
    setDialogFont(this);
    m_hintHeight = m_ui.Label14->height();
    fitHint();
    // A fixed dialog frame with close and context-help buttons only, at its designed place
    // rather than centred.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint
        | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(size()); // as the form gives it
    move(192, 109);

    for (QLineEdit *edit : { m_ui.Edit2, m_ui.Edit3, m_ui.Edit4, m_ui.Edit5, m_ui.Edit6, m_ui.Edit7,
             m_ui.Edit8, m_ui.Edit9, m_ui.Edit10 })
        connectGuarded(edit, &QLineEdit::textChanged, this,
            [this, edit](const QString &) { Edit2Change(edit); });

    connectGuarded(m_ui.UpDown2, &UpDown::clicked, this, &TfrmSetting::UpDown2Click);
    connectGuarded(m_ui.UpDown3, &UpDown::clicked, this, &TfrmSetting::UpDown3Click);
    connectGuarded(m_ui.UpDown4, &UpDown::clicked, this, &TfrmSetting::UpDown4Click);
    connectGuarded(m_ui.UpDown5, &UpDown::clicked, this, &TfrmSetting::UpDown5Click);
    connectGuarded(m_ui.UpDown6, &UpDown::clicked, this, &TfrmSetting::UpDown6Click);
    connectGuarded(m_ui.UpDown7, &UpDown::clicked, this, &TfrmSetting::UpDown7Click);
    connectGuarded(m_ui.UpDown8, &UpDown::clicked, this, &TfrmSetting::UpDown8Click);
    connectGuarded(m_ui.UpDown9, &UpDown::clicked, this, &TfrmSetting::UpDown9Click);
    connectGuarded(m_ui.UpDown10, &UpDown::clicked, this, &TfrmSetting::UpDown10Click);
    connectGuarded(m_ui.UpDown12, &UpDown::clicked, this, &TfrmSetting::UpDown12Click);
    connectGuarded(m_ui.UpDown13, &UpDown::clicked, this, &TfrmSetting::UpDown13Click);
    connectGuarded(m_ui.UpDown15, &UpDown::clicked, this, &TfrmSetting::UpDown15Click);

    // clicked() carries the checked state, which these handlers have no use for.
    connectGuarded(m_ui.BitBtn1, &QPushButton::clicked, this, [this](bool) { BitBtn1Click(); });
    connectGuarded(m_ui.Button1, &QPushButton::clicked, this, [this](bool) { Button1Click(); });
    connectGuarded(m_ui.BitBtn2, &QPushButton::clicked, this, [this](bool) { BitBtn2Click(); });
}

// The hint grows downwards to hold its whole text, as a word-wrapped label sizes itself; there is
// room for it above the group boxes.
void TfrmSetting::fitHint()
{
    m_ui.Label14->resize(m_ui.Label14->width(),
        qMax(m_hintHeight, m_ui.Label14->heightForWidth(m_ui.Label14->width())));
}

void TfrmSetting::retranslateControls()
{
    // The form holds no text of the edits: the values as edited stay.
    m_ui.retranslateUi(this);
    fitHint();
}

void TfrmSetting::showEvent(QShowEvent *event)
{
    // Every opening starts from the table in memory; a window-system re-show is no opening.
    if (!event->spontaneous())
        runGuarded([this] { FormShow(); });
    QDialog::showEvent(event);
}

void TfrmSetting::FormShow()
{
    // A validated edit checks each text it is given, so a coefficient below 1 from the file is
    // answered here already, while the table keeps it until "ОК".
    for (const Binding &b : bindings(m_ui))
        b.edit->setText(FloatToStr(*b.coefficient));
}

void TfrmSetting::Edit2Change(QLineEdit *Sender)
{
    double value = 0;
    if (tryStrToFloat(Sender->text(), value) && value >= 1)
        return;
    // Putting "1" back changes the text and so comes here again; it passes, and nothing that
    // happens while the message is up may add a second message for the same refusal.
    if (m_refusing)
        return;
    const QScopedValueRollback refusing(m_refusing, true);
    ShowMessage(tr("Введенное значение должно быть больше 1"));
    Sender->setText(QStringLiteral("1"));
}

void TfrmSetting::IncrementEdit(QLineEdit *Edit)
{
    Edit->setText(FloatToStr(StrToFloat(Edit->text()) + 0.05));
}

void TfrmSetting::DecrementEdit(QLineEdit *Edit)
{
    Edit->setText(FloatToStr(StrToFloat(Edit->text()) - 0.05));
}

void TfrmSetting::step(QLineEdit *edit, UpDown::Button button)
{
    if (button == UpDown::Up)
        IncrementEdit(edit);
    else
        DecrementEdit(edit);
}

void TfrmSetting::UpDown2Click(UpDown::Button Button) { step(m_ui.Edit2, Button); }
void TfrmSetting::UpDown3Click(UpDown::Button Button) { step(m_ui.Edit3, Button); }
void TfrmSetting::UpDown4Click(UpDown::Button Button) { step(m_ui.Edit4, Button); }
void TfrmSetting::UpDown5Click(UpDown::Button Button) { step(m_ui.Edit5, Button); }
void TfrmSetting::UpDown6Click(UpDown::Button Button) { step(m_ui.Edit6, Button); }
void TfrmSetting::UpDown7Click(UpDown::Button Button) { step(m_ui.Edit7, Button); }
void TfrmSetting::UpDown8Click(UpDown::Button Button) { step(m_ui.Edit8, Button); }
void TfrmSetting::UpDown9Click(UpDown::Button Button) { step(m_ui.Edit9, Button); }
void TfrmSetting::UpDown10Click(UpDown::Button Button) { step(m_ui.Edit10, Button); }
void TfrmSetting::UpDown12Click(UpDown::Button Button) { step(m_ui.Edit11, Button); }
void TfrmSetting::UpDown13Click(UpDown::Button Button) { step(m_ui.Edit12, Button); }
void TfrmSetting::UpDown15Click(UpDown::Button Button) { step(m_ui.Edit1, Button); }

void TfrmSetting::BitBtn1Click()
{
    // All twelve texts are converted before anything is assigned: a text that is no number
    // leaves the table exactly as it was, so "Отмена" after a refused "ОК" still undoes all.
    const auto rows = bindings(m_ui);
    std::array<double, rows.size()> values {};
    for (std::size_t i = 0; i < rows.size(); ++i)
        values[i] = StrToFloat(rows[i].edit->text());

    for (int i = 0; i < ComparisonsEnd; ++i)
        *rows[i].coefficient = values[i];
    RecomputeCompareScale();
    for (std::size_t i = ComparisonsEnd; i < rows.size(); ++i)
        *rows[i].coefficient = values[i];

    // A failed save leaves the new table in memory and the dialog open, so the user can retry.
    SaveCoefficients();
    close();
}

void TfrmSetting::Button1Click()
{
    SetStandardCoefficients();
    FormShow();
    SaveCoefficients();
}

void TfrmSetting::BitBtn2Click() { close(); }

void TfrmSetting::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        // No button is the cancel button: Escape does not close the dialog.
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // No button is the default either; Enter presses only the button that has the focus.
        if (auto *button = qobject_cast<QPushButton *>(focusWidget()))
            button->click();
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}
