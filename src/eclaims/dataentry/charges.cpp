#include "eclaims/dataentry/charges.h"

#include <QRegularExpression>

#include "eclaims/dataentry/doctor_fees.h"
#include "eclaims/hospitaldb/modLocalDBData.h"

namespace eclaims::dataentry {

namespace {

const char kPayerLetters[3] = {'M', 'H', 'O'};
const char kNoPayerLetters[3] = {'A', 'B', 'C'};

}  // namespace

std::array<bool, 3> PayersOf(const QString& paidBy) {
    std::array<bool, 3> marks{};
    for (int i = 0; i < 3; ++i) marks[size_t(i)] = paidBy.mid(i, 1) == QChar(kPayerLetters[i]);
    return marks;
}

QString PaidByOf(const std::array<bool, 3>& marks) {
    QString code;
    for (int i = 0; i < 3; ++i)
        code += QChar(marks[size_t(i)] ? kPayerLetters[i] : kNoPayerLetters[i]);
    return code;
}

bool BenefitIsEnough(const ActualCharges& c) {
    return c.PaidBy == kNobodyPays && c.DocPaidBy == kNobodyPays && c.HciDiscount == 0 &&
           c.MedRoomBoard == 0 && c.PfDiscount == 0 && c.BenefitPfFee == 0;
}

QStringList CoPayCells(double actual, double discount, double benefit, const QString& paidBy) {
    using modLocalDBData::NumberText;
    QStringList cells{NumberText(actual), NumberText(actual - discount), NumberText(benefit),
                      NumberText(actual - discount - benefit)};
    for (bool m : PayersOf(paidBy)) cells << (m ? "X" : "");
    return cells;
}

ActualCharges ChargesToSave(ActualCharges c, const ChargesEntry& e) {
    const auto marks = [](const QStringList& row) {
        return std::array<bool, 3>{row.value(kPayMember) == "X", row.value(kPayHmo) == "X",
                                   row.value(kPayOthers) == "X"};
    };
    const auto cell = [](const QStringList& row, int column) {
        return FeeAmount(row.value(column));
    };
    c.PaidBy = PaidByOf(marks(e.hci));
    c.DocPaidBy = PaidByOf(marks(e.pf));
    c.ActualRoomBoard = e.enough ? FeeAmount(e.consumption[0]) : cell(e.hci, kPayActual);
    c.HciDiscount = e.enough ? 0 : cell(e.hci, kPayActual) - cell(e.hci, kPayAfterDiscount);
    c.MedRoomBoard = e.enough ? 0 : cell(e.hci, kPayBenefit);
    c.ActualPfFee = e.enough ? FeeAmount(e.consumption[1]) : cell(e.pf, kPayActual);
    c.PfDiscount = e.enough ? 0 : cell(e.pf, kPayActual) - cell(e.pf, kPayAfterDiscount);
    c.BenefitPfFee = e.enough ? 0 : cell(e.pf, kPayBenefit);
    c.DrugsOutside = FeeAmount(e.purchases[0]);
    c.LabOutside = FeeAmount(e.purchases[1]);
    c.FirstIcdRvs = e.caseRates[0];
    c.SecondIcdRvs = e.caseRates[1];
    return c;
}

bool IsAmountText(const QString& text) {
    QString bare = text;
    bare.remove(' ');
    static const QRegularExpression kAmount("^(-?(\\d+\\.?\\d*|\\.\\d+))?$");
    return kAmount.match(bare).hasMatch();
}

}  // namespace eclaims::dataentry
