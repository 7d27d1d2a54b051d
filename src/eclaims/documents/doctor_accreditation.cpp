// The accreditation of the admission's doctors for the confinement, asked before the
// generated documents are uploaded.

#include "eclaims/documents/documents.h"
#include "eclaims/hospitaldb/claimforms.h"
#include "eclaims/hospitaldb/patients.h"
#include "eclaims/webservice/clsServiceFacade.h"
#include "platform/ui/ui.h"

namespace eclaims {

namespace {

// Both dates must be empty; an answer with just one of them still counts as a record.
bool noRecord(const DoctorAccreditationResult& a) {
    return a.AccreditationStart.isEmpty() && a.AccreditationEnd.isEmpty();
}

// Any answer other than "no", in whatever case, counts as not expired, an empty one included.
bool expired(const DoctorAccreditationResult& a) {
    return a.IsAccredited.toUpper() == QLatin1String("NO");
}

}  // namespace

QString DoctorAccreditationMessage(const DoctorToCheck& doctor,
                                   const DoctorAccreditationResult& answer) {
    const QString crlf = QStringLiteral("\r\n");
    const QString who = "Doctor Id : " + doctor.DoctorCode + crlf + "PAN : " + doctor.PhilHealthNum;
    // Tested before the status, so an answer without dates reads as no record even if it also says
    // "NO".
    if (noRecord(answer))
        return "Doctor does not exist" + crlf + crlf + who + crlf + "Status : No Record Found";
    return "PhilHealth Accreditation Number" + crlf + crlf + who + crlf +
           "Start : " + answer.AccreditationStart + crlf + "End : " + answer.AccreditationEnd +
           crlf + (expired(answer) ? "Status : Expired" : "Status : Valid");
}

// Returns true when the upload must stop. An empty list of doctors returns false.
bool CheckDoctorAccreditation(
    const QList<DoctorToCheck>& doctors, const ConfinementDates& confinement,
    const std::function<DoctorAccreditationResult(const DoctorInfo&)>& ask,
    const std::function<void(bool)>& wait) {
    bool stop = false;
    for (const DoctorToCheck& doctor : doctors) {
        if (doctor.DoctorCode.isEmpty()) continue;
        DoctorInfo request;
        request.PhilHealthNum = doctor.PhilHealthNum;
        request.Confinement = confinement;
        // The wait display covers only the question and is off again before the message box
        // appears; the callback may be empty.
        if (wait) wait(true);
        const DoctorAccreditationResult answer = ask(request);
        if (wait) wait(false);
        const QString text = DoctorAccreditationMessage(doctor, answer);
        if (noRecord(answer)) {
            platform::ui::critical(text);
            // A missing record ends the check at once, and the doctors after it are not asked for.
            // An expired one only sets the flag: with the first of three expired and the others
            // valid, three messages appear and the result is true.
            return true;
        }
        // Every doctor is asked for and shown; one expired accreditation stops the upload.
        if (expired(answer)) {
            platform::ui::critical(text);
            stop = true;
        } else {
            platform::ui::information(text);
        }
    }
    return stop;
}

// Gathers the confinement dates and the doctors from the hospital database, then runs the check
// above with the web service as the one to ask.
bool CheckDoctorAccreditation(const QString& idNum, const std::function<void(bool)>& wait) {
    // Capital MM is the month; in Qt's date formats mm would be minutes.
    const QString format = QStringLiteral("MM-dd-yyyy");
    const ConfinementDates confinement = {modLocalDBData::GetAdmissionDate(idNum).toString(format),
                                          modLocalDBData::GetDischargeDate(idNum).toString(format)};
    QList<DoctorToCheck> doctors;
    for (const QString& code : modLocalDBData::GetAccreditedDoctorCodes(idNum))
        if (!code.isEmpty()) doctors.append({code, modLocalDBData::GetDoctorPhilHealthNum(code)});
    return CheckDoctorAccreditation(
        doctors, confinement,
        [](const DoctorInfo& d) { return ServiceFacade().IsDoctorAccredited(d); }, wait);
}

}  // namespace eclaims
