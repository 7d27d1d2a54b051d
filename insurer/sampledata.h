#pragma once
// The data the stand-in insurer answers from: hospital accounts, members with their dependants
// and contributions, doctors, employers, hospitals, case rates and vouchers already paid.
// Dates are QDates; every other value is a text as the service answers it.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

namespace insurer {

struct Account {
    QString userName;
    QString password;
    QString hospitalCode;
    QString hospitalName;
    QString payloadPassword;  // the key of the hospital's encrypted claim documents
    QString storageUserId;
    QString storagePassword;
};

struct ContributionPeriod {
    QDate from;  // first day of the first month paid
    QDate to;    // first day of the last month paid
};

struct Dependant {
    QString patientIs;  // S spouse, C child, P parent
    QString lastName;
    QString firstName;
    QString middleName;
    QString suffix;
    QDate birthDate;
    QString sex;
    int daysUsed = 0;  // confinement days used this year
};

struct Member {
    QString pin;  // twelve digits
    QString lastName;
    QString firstName;
    QString middleName;
    QString suffix;
    QDate birthDate;
    QString sex;
    QString memberType;
    QString memberCategoryId;
    QString memberCategoryDescription;
    QString employerPen;
    bool nhts = false;
    bool contributionExempt = false;  // lifetime, senior and sponsored members
    QList<ContributionPeriod> contributions;
    int daysUsed = 0;
    QList<Dependant> dependants;
};

struct Doctor {
    QString accreditationNumber;  // twelve digits; "" for a doctor without accreditation
    QString taxNumber;            // digits
    QString lastName;
    QString firstName;
    QString middleName;
    QString suffix;
    QDate birthDate;
    QDate accreditationStart;
    QDate accreditationEnd;
};

struct Employer {
    QString pen;
    QString name;
    QString address;
};

struct Hospital {
    QString accreCode;
    QString hospitalName;
    QString pmccNo;
};

struct CaseRateAmounts {
    // The thirteen amount texts, by the names the service answers with.
    QList<std::pair<QString, QString>> values;
    QString value(const QString& name) const;
};

struct CaseRate {
    QString caseRateCode;
    QString description;
    QString itemKind;  // "ICD" or "RVS"
    QString itemCode;
    QString itemDescription;
    QDate effectivityDate;
    QDate effectivityEndDate;  // null: still in effect
    QList<CaseRateAmounts> amounts;
};

struct PaidClaim {
    QString claimSeriesLhio;
    QString claimNumber;
    QString pin;
    QString lastName;
    QString firstName;
    QString middleName;
    QString suffix;
    QDate admissionDate;
    QDate dischargeDate;
    QDate dateReceived;
    QDate dateRefile;
    QString isAdjustment;
    QString hciFee;
    QString profFee;
    QString doctorAccreCode;
    QString doctorName;
};

struct Voucher {
    QString voucherNo;
    QDate voucherDate;
    QString hospitalCode;
    QString checkNo;
    QDate checkDate;
    QList<PaidClaim> claims;
};

struct HeldDeficiency {
    QString deficiency;
    QStringList requirements;
};

// A claim the insurer holds with its status as it stands: one of the sample's claims, or one a
// hospital's records say the insurer has. `status` is one of "IN PROCESS", "RETURN", "DENIED",
// "VOUCHERING", "WITH VOUCHER" and "WITH CHEQUE"; the details of the other statuses are empty.
struct HeldClaim {
    QString claimSeriesLhio;
    QString hospitalCode;
    QString claimNumber;
    QString pin;
    QString lastName;
    QString firstName;
    QString middleName;
    QString suffix;
    QDate admissionDate;
    QDate dischargeDate;
    QDate dateReceived;
    QDate dateRefile;
    QString status;
    QList<std::pair<QString, QDate>> trail;  // stage and date
    QList<HeldDeficiency> deficiencies;
    QStringList denialReasons;
    // A claim in payment: the hospital's amount after tax, and the voucher and cheque it has
    // come to.
    QString amountPaid;
    QString voucherNo;
    QDate voucherDate;
    QString checkNo;
    QDate checkDate;
};

struct SampleData {
    QList<Account> accounts;
    QList<Member> members;
    QList<Doctor> doctors;
    QList<Employer> employers;
    QList<Hospital> hospitals;
    QList<CaseRate> caseRates;
    QList<Voucher> vouchers;
    QList<HeldClaim> claims;  // held from the start, besides those of the vouchers

    // The data shipped with the service. Raises std::runtime_error when a file is unreadable.
    static SampleData builtIn();
};

}  // namespace insurer
