// Step 3: the most significant plus against the most significant minus, compared either by a
// grade from the drop-down or by two magnitudes in the user's own units.
#pragma once

#include "platform/formbuild.h"
#include "ui_bireduct.h"

#include <QWidget>

#include <optional>

class TfrmReduct final : public BuiltOnFirstShow<QWidget>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TfrmReduct)
public:
    explicit TfrmReduct(QWidget *parent = nullptr, FormBuild build = FormBuild::Now);

    void FormShow();
    void BitBtn1Click(); // "<< Назад"
    void BitBtn2Click(); // "Далее >>"

    // The two number fields' texts as typed, and set as if typed (the window is built first).
    QString plusNumberText() const;
    QString minusNumberText() const;
    void setNumberTexts(const QString &plus, const QString &minus);
    // The comparison the drop-down shows (an index of ComparisonItems); -1 before it is built.
    int shownComparison() const;
    // The decision's comparison: the one step 3 shows, or, while it is hidden, the one its next
    // showing will show (the middle item once a top item is another one); the middle item
    // before the window is built.
    int decisionComparison() const;
    // `item` is the comparison chosen for the top plus and the top minus as they stand now (a
    // decision opened from a file brings its comparison back this way, a fresh decision starts
    // from the middle item); the window is built first.
    void setNextComparison(int item);
    // The one line that says the comparison went back to the middle item because a top item is
    // another one since it was chosen; empty when this showing kept it.
    QString comparisonResetNotice() const;

protected:
    void buildControls() override;
    void retranslateControls() override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void checkNumber(QLineEdit *edit);
    void showTopItems(); // the top plus and the top minus, as "title [probability]"
    static QString emptyListWarning();

    // The titles of the top plus and the top minus (none for an empty list): a comparison holds
    // for as long as they stay those it was chosen for; a grade change does not count.
    struct TopTitles
    {
        std::optional<QString> plus;
        std::optional<QString> minus;
        bool operator==(const TopTitles &) const = default;
    };
    static TopTitles topTitlesNow();
    void showResetNotice(bool shown);
    void showRedTexts();

    QString m_nextDescription; // what "Далее >>" says to a screen reader while no warning is up
    QString m_comparisonDescription; // the drop-down's description for a screen reader
    TopTitles m_comparedTops; // the top items the drop-down's comparison was chosen for
    bool m_resetShown = false; // this showing went back to the middle item
    bool m_warningShown = false; // the empty-list warning is up, until "<< Назад"

    // The form's controls, none until they are built. Other units go through the
    // accessors above; the tests and tools through WindowControls (tests/support).
    Ui::TfrmReduct m_ui {};
    friend struct WindowControls;
};

extern TfrmReduct *frmReduct;
