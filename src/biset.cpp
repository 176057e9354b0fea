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
std::array<Binding, 12> bindings(TfrmSetting *d)
{
    return { {
        { d->Edit2, &iKW2 },
        { d->Edit3, &iKW3 },
        { d->Edit4, &iKW4 },
        { d->Edit5, &iKW5 },
        { d->Edit6, &iChgVal11 },
        { d->Edit7, &iChgVal7 },
        { d->Edit8, &iChgVal8 },
        { d->Edit9, &iChgVal9 },
        { d->Edit10, &iChgVal10 },
        { d->Edit1, &iKP1 },
        { d->Edit11, &iKP2 },
        { d->Edit12, &iKP3 },
    } };
}
constexpr int ComparisonsEnd = 9; // the reciprocals follow the first nine, before the probabilities

} // namespace

TfrmSetting::TfrmSetting(QWidget *parent, FormBuild build)
    : BuiltOnFirstShow(parent)
    , Ui::TfrmSetting() // controls read as none until they are built
{
    buildWhen(build);
}

void TfrmSetting::buildControls()
{
    setupUi(this);
    setDialogFont(this);
    m_hintHeight = Label14->height();
    fitHint();
    // A fixed dialog frame with close and context-help buttons only, at its designed place
    // rather than centred.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint
        | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(size()); // as the form gives it
    move(192, 109);

    for (QLineEdit *edit : { Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10 })
        connectGuarded(edit, &QLineEdit::textChanged, this,
            [this, edit](const QString &) { Edit2Change(edit); });

    connectGuarded(UpDown2, &UpDown::clicked, this, &TfrmSetting::UpDown2Click);
    connectGuarded(UpDown3, &UpDown::clicked, this, &TfrmSetting::UpDown3Click);
    connectGuarded(UpDown4, &UpDown::clicked, this, &TfrmSetting::UpDown4Click);
    connectGuarded(UpDown5, &UpDown::clicked, this, &TfrmSetting::UpDown5Click);
    connectGuarded(UpDown6, &UpDown::clicked, this, &TfrmSetting::UpDown6Click);
    connectGuarded(UpDown7, &UpDown::clicked, this, &TfrmSetting::UpDown7Click);
    connectGuarded(UpDown8, &UpDown::clicked, this, &TfrmSetting::UpDown8Click);
    connectGuarded(UpDown9, &UpDown::clicked, this, &TfrmSetting::UpDown9Click);
    connectGuarded(UpDown10, &UpDown::clicked, this, &TfrmSetting::UpDown10Click);
    connectGuarded(UpDown12, &UpDown::clicked, this, &TfrmSetting::UpDown12Click);
    connectGuarded(UpDown13, &UpDown::clicked, this, &TfrmSetting::UpDown13Click);
    connectGuarded(UpDown15, &UpDown::clicked, this, &TfrmSetting::UpDown15Click);

    // clicked() carries the checked state, which these handlers have no use for.
    connectGuarded(BitBtn1, &QPushButton::clicked, this, [this](bool) { BitBtn1Click(); });
    connectGuarded(Button1, &QPushButton::clicked, this, [this](bool) { Button1Click(); });
    connectGuarded(BitBtn2, &QPushButton::clicked, this, [this](bool) { BitBtn2Click(); });
}

// The hint grows downwards to hold its whole text, as a word-wrapped label sizes itself; there is
// room for it above the group boxes.
void TfrmSetting::fitHint()
{
    Label14->resize(
        Label14->width(), qMax(m_hintHeight, Label14->heightForWidth(Label14->width())));
}

void TfrmSetting::retranslateControls()
{
    // The form holds no text of the edits: the values as edited stay.
    retranslateUi(this);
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
    for (const Binding &b : bindings(this))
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

void TfrmSetting::UpDown2Click(UpDown::Button Button) { step(Edit2, Button); }
void TfrmSetting::UpDown3Click(UpDown::Button Button) { step(Edit3, Button); }
void TfrmSetting::UpDown4Click(UpDown::Button Button) { step(Edit4, Button); }
void TfrmSetting::UpDown5Click(UpDown::Button Button) { step(Edit5, Button); }
void TfrmSetting::UpDown6Click(UpDown::Button Button) { step(Edit6, Button); }
void TfrmSetting::UpDown7Click(UpDown::Button Button) { step(Edit7, Button); }
void TfrmSetting::UpDown8Click(UpDown::Button Button) { step(Edit8, Button); }
void TfrmSetting::UpDown9Click(UpDown::Button Button) { step(Edit9, Button); }
void TfrmSetting::UpDown10Click(UpDown::Button Button) { step(Edit10, Button); }
void TfrmSetting::UpDown12Click(UpDown::Button Button) { step(Edit11, Button); }
void TfrmSetting::UpDown13Click(UpDown::Button Button) { step(Edit12, Button); }
void TfrmSetting::UpDown15Click(UpDown::Button Button) { step(Edit1, Button); }

void TfrmSetting::BitBtn1Click()
{
    // All twelve texts are converted before anything is assigned: a text that is no number
    // leaves the table exactly as it was, so "Отмена" after a refused "ОК" still undoes all.
    const auto rows = bindings(this);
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
