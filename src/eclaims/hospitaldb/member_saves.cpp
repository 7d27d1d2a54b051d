/*
 * Stores what the eligibility window gathered about an admission: the member, the relationship,
 * the check, the final call and the printed form. The saves run their statement inside
 * ChainedWrite and return its result, so they can stand alone or be steps of one SaveChain. Values
 * go to the procedures and to the form's table by position, and most are texts, so two swapped
 * arguments would compile and land in the wrong place. SaveMemberInfo and SaveMemberEligibility
 * escape apostrophes, which the readers in members.cpp turn back; the other saves pass their texts
 * as they are.
 */
#include "eclaims/common/clsProgramSettings.h"
#include "eclaims/common/modUtils.h"
#include "eclaims/hospitaldb/field_reads.h"
#include "eclaims/hospitaldb/members.h"
#include "eclaims/hospitaldb/modLocalDBData.h"
#include "eclaims/hospitaldb/save_chain.h"
#include "platform/os/os.h"

namespace eclaims::modLocalDBData {

using modUtils::EscapeQuote;

bool UpdatePatientMiddleNameNA(const QString& IdNum, bool UseNA) {
    return ChainedWrite([&] {
        // This changes checks already stored: an admission without a row gets none, and the number
        // of changed rows is not looked at. The member number is left out of the WHERE, so all
        // checks of the admission get the same flag; IsMiddleNameNA reads just one of those rows
        // and relies on them agreeing.
        Db().Execute(
            "UPDATE MEDICARE.tbMedMemberEligibility SET PatientMNameUseNA = ? WHERE IdNum = ?",
            {UseNA ? 1 : 0, IdNum});
    });
}

bool SaveMemberInfo(const MemberInfo& Member) {
    // Tested before ChainedWrite, so nothing is sent to the server for a member without a number.
    if (Member.MemberNumber.isEmpty()) return false;
    return ChainedWrite([&] {
        const Person& p = Member.Member;
        QString firstName = EscapeQuote(p.FirstName);
        // The suffix has no parameter of its own and travels at the end of the first name: "JUAN"
        // with "JR" is stored as "JUAN JR". GetMemberInfo looks for it there first when it splits
        // the name again, so the order and the single space matter.
        if (!p.Suffix.isEmpty()) firstName += " " + p.Suffix;
        // The employer's values are not together: its PEN goes between the zip code and the birth
        // date, its name and address after the birth date. The birth date is passed as the text
        // the record holds, and the user's code closes the list.
        Db().CallProcedure(
            "Medicare..Medic_SaveMemberInfo",
            {Member.MemberNumber, Member.MemberType, EscapeQuote(p.LastName), firstName,
             EscapeQuote(p.MiddleName), EscapeQuote(p.Address.HouseStreet),
             EscapeQuote(p.Address.Barangay), p.Address.ZipCode, Member.Employer.PEN, p.BirthDate,
             EscapeQuote(Member.Employer.Name), EscapeQuote(Member.Employer.Address), QString(""),
             p.Sex, p.Address.Region, CurrentEmployeeCode()});
    });
}

bool SaveMemberRelationship(const QString& IdNum, const QString& MemberNumber,
                            QString& Relationship) {
    // Relationship is the caller's own variable and changes before the write, so it stays "" even
    // when the save fails. GetRelationship makes the way back, reading a stored "" as "M".
    if (Relationship == "M") Relationship = "";
    return ChainedWrite([&] {
        Db().CallProcedure("Medicare..Medic_SaveMemberRelationship",
                           {IdNum, MemberNumber, Relationship});
    });
}

bool SaveMemberEligibility(const QString& IdNum, const QString& MemberNumber,
                           const QString& IsEligible, const QString& TrackingNumber,
                           const QString& CallType, const QString& ResponseXml,
                           bool PatientHasSuffix, bool MemberHasSuffix, qint16 PatientMNameUseNA,
                           qint16 MemberMNameUseNA, const QString& IsHemo, const QString& PPCode) {
    return ChainedWrite([&] {
        // The flags go in two forms: the suffix flags as the words True and False, the middle-name
        // flags as the numbers given. The time comes from platform::os::now(), not from a query to
        // the server. The answer's apostrophes are escaped, and GetStoredEligibilityResponse has
        // to undo that before it reads the XML.
        Params p = {IdNum,
                    MemberNumber,
                    IsEligible,
                    TrackingNumber,
                    CallType,
                    CurrentEmployeeCode(),
                    platform::os::now(),
                    EscapeQuote(ResponseXml),
                    BooleanWord(PatientHasSuffix),
                    BooleanWord(MemberHasSuffix),
                    PatientMNameUseNA,
                    MemberMNameUseNA,
                    IsHemo};
        // The list has 13 values, or 14 with the patient problem at the end, so the procedure on
        // the server has to match the switch. GetStoredEligibilityResponse tests the same switch
        // before it filters on PPCode.
        if (ProgramSettings().IsProgramSettingExists(PatientProblemSwitch)) p << PPCode;
        Db().CallProcedure("Medicare..Medic_SaveMemberEligibility", p);
    });
}

bool SaveFinalCallData(
    const QString& IdNum, const QString& PatientPin, const QString& PatientLastName,
    const QString& PatientFirstName, const QString& PatientMiddleName, bool PatientMNameUseNA,
    const QString& PatientSex, const QString& PatientBirthDate, const QString& PatientIs,
    const QString& MemberNumber, const QString& MemberLastName, const QString& MemberFirstName,
    const QString& MemberMiddleName, bool MemberMNameUseNA, const QString& MemberSex,
    const QString& MemberBirthDate, const QString& MemberHouseStreet, const QString& MemberBarangay,
    const QString& MemberZipCode, const QString& MemberType, const QString& EmployerPen,
    const QString& EmployerName, const QString& EmployerAddress, const QString& ResponseXml) {
    return ChainedWrite([&] {
        // 24 values in the order of this function's parameters; the two middle-name flags become
        // words on the way. The user's code and the time are not among them, unlike in
        // SaveMemberEligibility.
        Db().CallProcedure("Medicare..Medic_SaveFinalCallData", {IdNum,
                                                                 PatientPin,
                                                                 PatientLastName,
                                                                 PatientFirstName,
                                                                 PatientMiddleName,
                                                                 BooleanWord(PatientMNameUseNA),
                                                                 PatientSex,
                                                                 PatientBirthDate,
                                                                 PatientIs,
                                                                 MemberNumber,
                                                                 MemberLastName,
                                                                 MemberFirstName,
                                                                 MemberMiddleName,
                                                                 BooleanWord(MemberMNameUseNA),
                                                                 MemberSex,
                                                                 MemberBirthDate,
                                                                 MemberHouseStreet,
                                                                 MemberBarangay,
                                                                 MemberZipCode,
                                                                 MemberType,
                                                                 EmployerPen,
                                                                 EmployerName,
                                                                 EmployerAddress,
                                                                 ResponseXml});
    });
}

bool SavePrintedPbef(const QString& PbefId, const QString& IdNum, const QString& PrintDate,
                     const QString& TrackingNumber, const QString& HospitalName,
                     const QString& AccreditationNumber, const QString& MemberPin,
                     const QString& MemberName, const QString& MemberSex,
                     const QString& MemberBirthDate, const QString& MemberCategory,
                     const QString& PatientName, const QString& AdmissionDate,
                     const QString& DischargeDate, const QString& PatientSex,
                     const QString& PatientBirthDate, const QString& IsEligible,
                     const QString& DocumentNames, const QString& DocumentValues,
                     const QString& With3Over6, const QString& With9Over12,
                     const QString& RemainingDays, const QString& IsForOPDHemodialysisClaim,
                     const QString& ReferenceNo) {
    return ChainedWrite([&] {
        // The INSERT names no columns, so the 25 values must follow the column order of the table;
        // a column added or moved there needs the same change here. The function takes 24 of them,
        // and the user's code, added as the 23rd, makes up the count. Dates and the eligibility
        // answer are bound as the texts given, with no conversion on this side.
        Db().Execute(
            "INSERT INTO MEDICARE.tbMedEclaimsPrintedPbef VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
            "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {PbefId,
             IdNum,
             PrintDate,
             TrackingNumber,
             HospitalName,
             AccreditationNumber,
             MemberPin,
             MemberName,
             MemberSex,
             MemberBirthDate,
             MemberCategory,
             PatientName,
             AdmissionDate,
             DischargeDate,
             PatientSex,
             PatientBirthDate,
             IsEligible,
             DocumentNames,
             DocumentValues,
             With3Over6,
             With9Over12,
             RemainingDays,
             CurrentEmployeeCode(),
             IsForOPDHemodialysisClaim,
             ReferenceNo});
    });
}

}  // namespace eclaims::modLocalDBData
