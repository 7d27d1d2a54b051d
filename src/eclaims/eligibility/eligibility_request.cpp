/*
 * Checks the window's boxes and copies them into a request. ValidateInput stops at the first
 * failure and returns a message, a control to focus, or both; BuildRequest repeats none of these
 * checks, so it relies on them having run. Both take the dashes out of PINs, and both depend on
 * the box indexes, which differ between member and patient.
 */
#include "eclaims/eligibility/eligibility_request.h"

#include "eclaims/common/modUtils.h"
#include "eclaims/hospitaldb/members.h"

namespace eclaims {

namespace {

// A null date gives an empty string, so a missing date reaches the request as empty text.
QString dashDate(const QDate& d) {
    return d.toString("MM-dd-yyyy");
}

// Taken by value because remove() edits the string in place; the caller's box text keeps its
// dashes.
QString withoutDashes(QString text) {
    return text.remove('-');
}

bool blank(const QString& text) {
    return text.trimmed().isEmpty();
}

InputCheck focusOn(const QString& control) {
    return {false, QString(), control};
}

InputCheck say(const QString& message, const QString& control = QString()) {
    return {false, message, control};
}

}  // namespace

QString JoinAddress(const QString& street, const QString& barangay, const QString& town,
                    const QString& province) {
    QString out;
    // When the town is the last filled part its separator stays: "A", "", "B", "" gives "A, B, ",
    // and adding province "C" gives "A, B, C".
    for (const QString* part : {&street, &barangay, &town})
        if (!part->isEmpty()) out += *part + ", ";
    if (!province.isEmpty()) out += province;
    return out;
}

void BuildRequest(const EligibilityBoxes& b, EligibilityRequest& r) {
    r.MemberPin = withoutDashes(b.txtMemInfo[0]);
    r.Member.FirstName = b.txtMemInfo[1];
    r.Member.LastName = b.txtMemInfo[3];
    r.Member.MiddleName = b.txtMemInfo[2];
    r.Member.Suffix = b.txtMemInfo[4];
    r.Member.BirthDate = dashDate(b.dtpMemBirthDate);
    r.Member.Sex = modUtils::SexNameToCode(b.cmbMemGender);
    r.Member.Address.HouseStreet = b.txtMemInfo[5];
    r.Member.Address.Barangay = b.txtMemInfo[6];
    r.Member.Address.Town = b.txtMemInfo[8];
    r.Member.Address.Province = b.txtMemInfo[9];
    r.Member.Address.ZipCode = b.txtMemInfo[7];
    r.MemberAddress =
        JoinAddress(b.txtMemInfo[5], b.txtMemInfo[6], b.txtMemInfo[8], b.txtMemInfo[9]);
    r.PatientIs = modUtils::PatientIsNameToCode(b.cmbPatientIs);
    r.AdmissionDate = dashDate(b.dtpAdmitted);
    r.DischargeDate = dashDate(b.dtpDischarge);
    r.Patient.FirstName = b.txtPatInfo[0];
    r.Patient.LastName = b.txtPatInfo[2];
    r.Patient.MiddleName = b.txtPatInfo[1];
    r.Patient.Suffix = b.txtPatInfo[3];
    r.Patient.BirthDate = dashDate(b.dtpPatBirthDate);
    r.Patient.Sex = modUtils::SexNameToCode(b.cmbPatGender);
    // The hospital's types count from 1 and the position from 0, so the first entry asks for "1";
    // no selection (-1) asks for "0".
    r.MemberType = modLocalDBData::GetMemberTypeCode(QString::number(b.memberTypePosition + 1));
    r.Employer.PEN = withoutDashes(b.txtEmployerInfo[0]);
    r.Employer.Name = b.txtEmployerInfo[1];
    r.FixedBlank = QString("");
    r.FixedZero1 = QString("0");
    r.FixedZero2 = QString("0");
    r.IsHemodialysis = b.hemodialysisYes ? QString("Y") : QString("N");
}

InputCheck ValidateInput(const EligibilityBoxes& b, bool employerRequired) {
    // The patient.
    const QString patientPin = withoutDashes(b.txtPatInfo[4].trimmed());
    if (patientPin.isEmpty()) return say("Patient PIN cannot be blank!");
    // Counted after the dashes are gone: "12-345678901-2" has 14 characters and passes as 12.
    if (patientPin.size() != 12) return say("Patient PIN must be 12 digits!");
    if (blank(b.txtPatInfo[2])) return focusOn("txtPatInfo_2");
    if (blank(b.txtPatInfo[0])) return focusOn("txtPatInfo_0");
    if (blank(b.txtPatInfo[1]) && !b.chkMiddleNameTag[0])
        return say("Patient's Middle Name is required!");
    if (blank(b.cmbPatGender)) return focusOn("cmbPatGender");
    if (blank(b.cmbPatientIs)) return focusOn("cmbPatientIs");

    // A patient who is the member is the member exactly, as typed.
    if (b.cmbPatientIs.trimmed() == "MEMBER") {
        // The pairs refer to the boxes instead of copying them, which holds because b outlives the
        // array. Their order decides which discrepancy is reported first.
        const struct {
            const QString& patient;
            const QString& member;
            const char* message;
        } pairs[] = {
            {b.txtPatInfo[4], b.txtMemInfo[0], "Discrepancy in Patient PIN and Member PIN!"},
            {b.txtPatInfo[2], b.txtMemInfo[3],
             "Discrepancy in Patient Last Name and Member Last Name!"},
            {b.txtPatInfo[0], b.txtMemInfo[1],
             "Discrepancy in Patient First Name and Member First Name!"},
            {b.txtPatInfo[1], b.txtMemInfo[2],
             "Discrepancy in Patient Middle Name and Member Middle Name!"},
            {b.txtPatInfo[3], b.txtMemInfo[4], "Discrepancy in Patient Suffix and Member Suffix!"},
            {b.cmbPatGender, b.cmbMemGender, "Discrepancy in Patient Sex and Member Sex!"},
        };
        // Raw text is compared, so a PIN with dashes and the same PIN without them count as a
        // discrepancy.
        for (const auto& p : pairs)
            if (p.patient != p.member) return say(p.message);
        if (b.dtpPatBirthDate.toString("MM/dd/yyyy") != b.dtpMemBirthDate.toString("MM/dd/yyyy"))
            return say("Discrepancy in Patient DoB and Member DoB!");
    }

    // The member.
    const QString memberPin = withoutDashes(b.txtMemInfo[0].trimmed());
    if (memberPin.isEmpty()) return focusOn("txtMemInfo_0");
    if (memberPin.size() != 12) return say("Member PIN must be 12 digits!", "txtMemInfo_0");
    if (blank(b.txtMemInfo[3])) return focusOn("txtMemInfo_3");
    if (blank(b.txtMemInfo[1])) return focusOn("txtMemInfo_1");
    if (blank(b.txtMemInfo[2]) && !b.chkMiddleNameTag[1]) return focusOn("txtMemInfo_2");
    if (blank(b.cmbMemGender)) return focusOn("cmbMemGender");
    // Of the address, only barangay and ZIP code are required; street, town and province may stay
    // blank.
    if (blank(b.txtMemInfo[6])) return focusOn("txtMemInfo_6");
    if (blank(b.txtMemInfo[7])) return focusOn("txtMemInfo_7");
    if (blank(b.cmbMemberType)) return focusOn("cmbMemberType");

    // The employer, for the first two member types.
    if (employerRequired)
        for (int i = 0; i < 3; ++i)
            if (blank(b.txtEmployerInfo[size_t(i)]))
                return focusOn(QString("txtEmployerInfo_%1").arg(i));
    // The defaults of InputCheck mean success: ok is true and both texts are empty.
    return {};
}

QStringList SplitString(const QString& text, int pieceLength) {
    // A step of 0 would never advance the loop below, and a negative one would move backwards.
    if (pieceLength < 1) return {text};
    QStringList pieces;
    // mid() stops at the end of the text, so 10 characters cut by 4 give pieces of 4, 4 and 2.
    for (int at = 0; at < text.size(); at += pieceLength) pieces << text.mid(at, pieceLength);
    if (pieces.isEmpty()) pieces << QString("");
    return pieces;
}

}  // namespace eclaims
