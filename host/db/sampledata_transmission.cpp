/*
 * Builds the trail that transmitted claims leave behind: upload receipts, claim maps, insurer
 * statuses, supporting documents and document numbers. fillTransmissions reads the claims that
 * have a transmittal number from tbMedPatient into a shared list and gives those in mapped uploads
 * a series. The functions for statuses, supporting documents and document numbers work from that
 * list, so they must run after it. The supporting documents also depend on the status table, which
 * fillClaimStatuses has to have filled by then. The document types and the patients' own documents
 * do not use the list.
 */
#include "host/db/sampledata_transmission.h"

#include <QDateTime>
#include <QStringList>
#include <map>
#include <vector>

#include "host/db/hospital.h"
#include "platform/db/db.h"

namespace host::sample {

namespace {

// The hospital's identity towards the insurer, as its settings row of the category HOSPITAL
// holds it (sampledata_settings.cpp).
constexpr const char* kHospitalCode = "300571";
constexpr const char* kAccreditation = "H92006571";
constexpr const char* kServiceUser = "BGH_WS_USER";
// Receipts are kept with the echoed password masked.
constexpr const char* kMaskedPassword = "********";
// Where the module keeps its own copies of uploaded files.
constexpr const char* kFilesDatabase = "Patient_Files";
// Serves both as the target of the file copies and as the value recorded in TableName, so that the
// two agree.
constexpr const char* kFilesTable = "tbPatientEClaimsDocs";

// Claim ages and the dates of late events are counted back from this day.
const QDate kLastDay(kSampleYear, 6, 30);

// Month first, as in "06-30-2026"; an invalid date gives an empty text.
QString dashDate(const QDate& d) {
    return d.isValid() ? d.toString("MM-dd-yyyy") : QString("");
}

// The ampersand has to be replaced first, or the ones brought in by the other replacements would
// be escaped a second time. An apostrophe stays as it is, which XML permits inside the
// double-quoted attributes built here.
QString xmlEscape(QString s) {
    return s.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;").replace('"', "&quot;");
}

// A transmitted admission of the claim rows: its transmittal, the day it went out and what the
// insurer made of it.
struct Sent {
    QString idNum, hospNum, transmittal, memberType;
    QDateTime admitted, discharged;
    QDate sentOn;
    QString series;  // "" while the insurer has not mapped the claim
    QString controlNumber;
};

// The list lives until the program ends and is handed out by reference, so what one fill function
// writes into it the next ones see.
std::vector<Sent>& sentClaims() {
    static std::vector<Sent> sent;
    return sent;
}

QDateTime stored(const QVariant& v) {
    return platform::db::toDateTime(v);
}

// A small PDF the sample's stored files hold; distinct per name so that copies can be told
// apart byte for byte.
QByteArray samplePdf(const QString& title) {
    // Converted to bytes before its size is taken, because the stream length in the PDF counts
    // bytes and not characters.
    const QByteArray text = ("BT /F1 12 Tf 72 720 Td (" + title + ") Tj ET").toLatin1();
    QByteArray pdf =
        "%PDF-1.4\n1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj\n"
        "2 0 obj << /Type /Pages /Kids [3 0 R] /Count 1 >> endobj\n"
        "3 0 obj << /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] "
        "/Contents 4 0 R >> endobj\n";
    pdf += "4 0 obj << /Length " + QByteArray::number(text.size()) + " >> stream\n" + text +
           "\nendstream endobj\ntrailer << /Root 1 0 R >>\n%%EOF\n";
    return pdf;
}

}  // namespace

void fillDocumentTypes(Context& ctx, Rng&) {
    struct Type {
        int id;
        const char* code;
        const char* description;
        int onSubmit, onRefile;
    };
    // CSF and SOA, checked on submission, are the two documents that fillSupportingDocuments
    // stores for each claim; POR, checked on refiling, is the one it adds to a returned claim.
    static const Type kTypes[] = {
        {1, "CSF", "CLAIM SIGNATURE FORM", 1, 0},
        {2, "SOA", "STATEMENT OF ACCOUNT", 1, 0},
        {3, "CF4", "CLINICAL RECORD (CF4)", 0, 0},
        {4, "CF5", "DRG CLAIM (CF5)", 0, 0},
        {5, "OPR", "OPERATIVE RECORD", 0, 0},
        {6, "POR", "PROOF OF RELATIONSHIP", 0, 1},
        {7, "MBC", "MEMBER'S BIRTH CERTIFICATE", 0, 1},
        {8, "CAE", "CERTIFICATE OF APPROVED EMPLOYMENT", 0, 1},
        {9, "SCF", "SIGNED CLAIM SUMMARY", 0, 0},
    };
    for (const Type& t : kTypes)
        ctx.db.Execute(
            "INSERT INTO MEDICARE.tbMedDocumentTypes (Id, DocumentCode, Description, "
            "ValidateUponSubmit, ValidateUponRefile) VALUES (?, ?, ?, ?, ?)",
            {t.id, QString(t.code), QString(t.description), t.onSubmit, t.onRefile});
}

// Every transmittal of the claim rows went out as one upload: a receipt per claim, and for
// most uploads the claim map, which gave each claim its series. A few claims of other
// providers came back to this hospital, and the counter stands after the last transmittal.
void fillTransmissions(Context& ctx, Rng& rng) {
    std::vector<Sent>& sent = sentClaims();
    // Without this a second fill in the same process would add its claims to those of the first.
    sent.clear();
    // Holds positions in the list and not pointers, since the list still grows while the map is
    // built. The map keeps the transmittals in text order, which is also the order in which
    // tickets and control numbers are given out.
    std::map<QString, std::vector<size_t>> batches;
    {
        platform::db::Recordset rs = ctx.db.OpenClient(
            "SELECT IdNum, HospNum, TransmittalNum, TransDate, MemberType, AdmDate, DcrDate "
            "FROM MEDICARE.tbMedPatient WHERE TransmittalNum IS NOT NULL "
            "ORDER BY TransmittalNum, IdNum");
        for (; !rs.eof(); rs.moveNext()) {
            Sent s{rs.text("IdNum"),
                   rs.text("HospNum"),
                   rs.text("TransmittalNum"),
                   rs.text("MemberType"),
                   stored(rs.value("AdmDate")),
                   stored(rs.value("DcrDate")),
                   stored(rs.value("TransDate")).date(),
                   {},
                   {}};
            // The size before the append is the index the new claim is about to get, so this has
            // to come before the push_back.
            batches[s.transmittal].push_back(sent.size());
            sent.push_back(s);
        }
    }

    // These run on across uploads and do not restart with a new day. Tickets and control numbers
    // advance once per upload, series once per mapped claim.
    int nextTicket = 1, nextControl = 1, nextSeries = 1, highest = 0, batchNo = 0;
    for (auto& [transmittal, members] : batches) {
        // toInt yields 0 for a text that is not a number, so such a transmittal leaves the highest
        // number as it was.
        highest = qMax(highest, transmittal.toInt());
        // A colleague in the billing office sends every third transmittal.
        const QString sender =
            ++batchNo % 3 == 0 ? QString(kSecondSender) : QString(kSampleEmployeeCode);
        // The first claim's date stands for the whole upload. A batch comes into being when a
        // claim is added to it, so front() has an element to return.
        const QDate day = sent[members.front()].sentOn;
        const QTime time(rng.range(8, 16), rng.range(0, 59), rng.range(0, 59));
        // If the third upload goes out on 5 January 2026, its ticket is RT260105000003 and its
        // control number 300571-260105-00003.
        const QString ticket =
            QString("RT%1%2").arg(day.toString("yyMMdd")).arg(nextTicket++, 6, 10, QChar('0'));
        const QString control = QString("%1-%2-%3")
                                    .arg(kHospitalCode, day.toString("yyMMdd"))
                                    .arg(nextControl++, 5, 10, QChar('0'));
        // Each arg call fills the lowest-numbered markers still left, so the calls must keep the
        // order of the attributes. The tag stays open here because the next step closes it, either
        // around a remark or at once.
        QString receipt =
            QString(
                "<eRECEIPT pUserName=\"%1\" pUserPassword=\"%2\" pHospitalCode=\"%3\" "
                "pHospitalTransmittalNo=\"%4\" pTotalClaims=\"%5\" "
                "pTransmissionControlNumber=\"%6\" pTransmissionDate=\"%7\" "
                "pTransmissionTime=\"%8\" pReceiptTicketNumber=\"%9\"")
                .arg(kServiceUser, kMaskedPassword, kHospitalCode, transmittal)
                .arg(members.size())
                .arg(control, dashDate(day), time.toString("HH:mm:ss"), ticket);
        if (rng.chance(15)) {
            receipt += "><REMARKS pErrCode=\"CLM-003\" pErrDescription=\"" +
                       xmlEscape("THE MEMBER'S CONTRIBUTIONS ARE BEING VERIFIED.") +
                       "\"/></eRECEIPT>";
        } else {
            receipt += "/>";
        }
        // Drawn once per upload, so its claims are mapped together or not at all. Claims of an
        // unmapped upload have a receipt but keep an empty series, and the later functions test
        // for that.
        const bool mapped = rng.chance(85);
        // Upload hours go no further than 16, so adding seconds to the time cannot wrap past
        // midnight.
        const QDateTime storedAt(day, time.addSecs(30));
        for (size_t i : members) {
            // A reference, because the series assigned below has to reach the shared list.
            Sent& s = sent[i];
            s.controlNumber = control;
            ctx.db.Execute(
                "INSERT INTO MEDICARE.tbMedeClaimsReceipt (IdNum, UserId, Response, TransDate) "
                "VALUES (?, ?, ?, ?)",
                {s.idNum, sender, receipt, storedAt});
            if (!mapped) continue;
            // The date followed by six digits: the first mapped claim, if sent on 5 January 2026,
            // gets 260105000001.
            s.series = day.toString("yyMMdd") + QString("%1").arg(nextSeries++, 6, 10, QChar('0'));
            ctx.db.Execute(
                "INSERT INTO MEDICARE.tbMedElectronicClaims (IdNum, TransmittalNo, "
                "TransmissionControlNumber, TransmissionDate, TransmissionTime, "
                "ReceiptTicketNumber, ClaimSeriesLhio, TransmittedBy, Response, DateRefiled, "
                "TransDate) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, NULL, ?)",
                {s.idNum, transmittal, control, dashDate(day), time.toString("HH:mm:ss"), ticket,
                 s.series, sender, receipt, storedAt.addSecs(300)});
        }
    }
    // Claims of another provider returned to this hospital: their series and the other
    // hospital's control number only.
    for (int i = 0; i < 3; ++i) {
        // The three dates are 10 June, 21 May and 1 May. The 9 in front of the five digits keeps
        // these series apart from the hospital's own, whose running number starts at 000001; in
        // 2026 the first one would read 260610900001.
        const QDate day = kLastDay.addDays(-20 * (i + 1));
        ctx.db.Execute(
            "INSERT INTO MEDICARE.tbMedElectronicClaims (ClaimSeriesLhio, "
            "TransmissionControlNumber) VALUES (?, ?)",
            {day.toString("yyMMdd") + QString("9%1").arg(i + 1, 5, 10, QChar('0')),
             QString("%1-%2-%3")
                 .arg(kOtherHospitalCode, day.toString("yyMMdd"))
                 .arg(i + 1, 5, 10, QChar('0'))});
    }
    // When no numeric transmittal was found, the counter starts at 260001.
    ctx.db.Execute("INSERT INTO MEDICARE.tbMedIndexNumber (TransNum) VALUES (?)",
                   {QString::number(highest > 0 ? highest + 1 : 260001)});
}

// The claims inquiry asked for the status of every mapped claim; the older the claim, the
// further it has come.
void fillClaimStatuses(Context& ctx, Rng& rng) {
    bool heldOne = false;
    for (const Sent& s : sentClaims()) {
        if (s.series.isEmpty()) continue;
        const int age = int(s.sentOn.daysTo(kLastDay));
        QString status;
        // The order of the tests decides what a claim can become, since each sees only what the
        // earlier ones let through. A claim sent 10 days before the last day is either not found
        // or in process; at 30 days it can also be returned, denied or in vouchering; the voucher
        // and cheque stages need at least 45 days.
        if (rng.chance(3))
            status = "CLAIM SERIES NOT FOUND";
        else if (age < 20)
            status = "IN PROCESS";
        else if (rng.chance(12))
            status = "RETURN";
        else if (rng.chance(5))
            status = "DENIED";
        else if (age < 45)
            status = rng.chance(50) ? "IN PROCESS" : "VOUCHERING";
        else
            status = rng.chance(60) ? "WITH CHEQUE" : "WITH VOUCHER";
        // One claim the insurer holds in a stage the dashboard has no column for: it counts in
        // the in-patient and out-patient split and in none of the six columns.
        if (status == "CLAIM SERIES NOT FOUND" && !heldOne) {
            // Takes the place of the first not-found result, so no claim is on hold if that result
            // is never drawn.
            status = "ON HOLD";
            heldOne = true;
        }
        // Capped by the claim's age so that the status date does not pass the last day: an age of
        // 12 with a draw of 40 adds 12 days and lands on the last day itself.
        const QDate asOf = s.sentOn.addDays(qMin(age, rng.range(5, 60)));
        const QString received = dashDate(s.sentOn.addDays(1));
        ctx.db.Execute(
            "INSERT INTO MEDICARE.tbMedElectronicClaimStatus (ClaimSeriesLhio, Status, AsOf, "
            "AsOfTime, UserId, ClaimDateReceived, ClaimDateRefile) VALUES (?, ?, ?, ?, ?, ?, ?)",
            {s.series, status, dashDate(asOf),
             QTime(rng.range(8, 17), rng.range(0, 59), rng.range(0, 59)).toString("HH:mm:ss"),
             QString(kSampleEmployeeCode), received, QString("")});
        // These two keep the status row alone. Without the skip they would reach the payment
        // branch below, which takes whatever is not returned, denied or in process.
        if (status == "CLAIM SERIES NOT FOUND" || status == "ON HOLD") continue;

        const QDate inProcess = s.sentOn.addDays(1);
        const std::pair<const char*, QDate> trail[] = {{"RECEIVED", inProcess},
                                                       {"IN PROCESS", inProcess.addDays(2)}};
        for (const auto& [stage, on] : trail)
            ctx.db.Execute(
                "INSERT INTO MEDICARE.tbMedElectronicClaimStatus_Process (ClaimSeriesLhio, "
                "ProcessStage, ProcessDate) VALUES (?, ?, ?)",
                {s.series, QString(stage), dashDate(on)});
        if (status == "RETURN") {
            const char* const deficiency = "INCOMPLETE SUPPORTING DOCUMENTS";
            const char* const requirements[] = {"SUBMIT PROOF OF RELATIONSHIP",
                                                "SUBMIT MEMBER'S BIRTH CERTIFICATE"};
            for (const char* r : requirements) {
                ctx.db.Execute(
                    "INSERT INTO MEDICARE.tbMedElectronicClaimStatus_Return (ClaimSeriesLhio, "
                    "Deficiency, Requirement) VALUES (?, ?, ?)",
                    {s.series, QString(deficiency), QString(r)});
                // Here the requirement goes through escapeQuote first, while the return row above
                // stores it as it stands.
                ctx.db.Execute(
                    "INSERT INTO MEDICARE.tbMedEClaimsRthReasons (ClaimSeriesLhio, Deficiency, "
                    "Remarks) VALUES (?, ?, ?)",
                    {s.series, QString(deficiency), escapeQuote(r)});
            }
        } else if (status == "DENIED") {
            ctx.db.Execute(
                "INSERT INTO MEDICARE.tbMedElectronicClaimStatus_Denied (ClaimSeriesLhio, "
                "Reason) VALUES (?, ?)",
                {s.series, QString("CONFINEMENT NOT COVERED BY THE MEMBER'S CONTRIBUTIONS")});
        } else if (status != "IN PROCESS") {
            // Reached by VOUCHERING, WITH VOUCHER and WITH CHEQUE. A draw of 73 gives the amount
            // 7300.00. VOUCHERING gets amounts but no voucher or cheque, WITH VOUCHER adds the
            // voucher's number and date, and WITH CHEQUE adds the cheque's number, date and amount
            // as well.
            const QString amount = QString("%1.00").arg(rng.range(25, 180) * 100);
            // The voucher number is this date between a V and a fixed 01, so claims with the same
            // voucher date share a number.
            const QDate voucherOn = asOf.addDays(-3);
            const bool cheque = status == "WITH CHEQUE";
            ctx.db.Execute(
                "INSERT INTO MEDICARE.tbMedElectronicClaimStatus_Payment (ClaimSeriesLhio, "
                "ClaimPayeeName, TotalClaimAmountPaid, VoucherNo, VoucherDate, CheckNo, "
                "CheckDate, CheckAmount, ClaimAmount) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                {s.series, QString(kSampleHospitalName), amount,
                 status == "VOUCHERING" ? QString("") : "V" + voucherOn.toString("yyMMdd") + "01",
                 status == "VOUCHERING" ? QString("") : dashDate(voucherOn),
                 cheque ? "CHK" + rng.digits(7) : QString(""),
                 cheque ? dashDate(asOf) : QString(""), cheque ? amount : QString(""), amount});
        }
    }
}

// Before each upload the billing office uploaded the claim signature form and the statement of
// account; the module numbered each file, kept a copy in the patient files and marked them
// submitted with the claim. Returned claims got their required documents, not yet sent.
void fillSupportingDocuments(Context& ctx, Rng& rng) {
    // Writes three rows per document: its number, its entry and the copy of the file. A document
    // not submitted is stored as NULL, not 0. With olderModule the entry names no database or
    // table, yet the copy is written all the same.
    auto addDocument = [&](const Sent& s, const QString& code, int seriesNo, bool required,
                           bool submitted, bool olderModule, const QDateTime& when) {
        // For admission number 123 of 5 January 2026 the first signature form is named
        // H92006571;123;20260105;CSF;1. The entry, the file copy and the text inside the PDF share
        // this name.
        const QString raw =
            QString("%1;%2;%3;%4;%5")
                .arg(kAccreditation, s.idNum, s.admitted.date().toString("yyyyMMdd"), code)
                .arg(seriesNo);
        ctx.db.Execute(
            "INSERT INTO MEDICARE.tbMedSupportingDocumentSeries (IdNum, Trans_Year, "
            "Trans_Month, SeriesNo, DocumentType, TransDate) VALUES (?, ?, ?, ?, ?, ?)",
            {s.idNum, when.date().year(), when.date().month(), QString::number(seriesNo), code,
             when});
        ctx.db.Execute(
            "INSERT INTO MEDICARE.tbMedSupportingDocuments (IdNum, DocumentCode, DocumentUrl, "
            "UploadedBy, UploadedDate, IsRequired, EncryptedData, RawFileName, FileType, PPCode, "
            "DatabaseName, IsSubmitted, TableName) "
            "VALUES (?, ?, ?, ?, ?, ?, '', ?, 'PDF', NULL, ?, ?, ?)",
            {s.idNum, code,
             QString("http://127.0.0.1:8090/storage/documents/%1-%2-%3.pdf.enc")
                 .arg(s.idNum, code)
                 .arg(seriesNo),
             QString(kSampleEmployeeCode), when, required ? 1 : 0, raw,
             olderModule ? QVariant() : QVariant(QString(kFilesDatabase)),
             submitted ? QVariant(1) : QVariant(),
             olderModule ? QVariant() : QVariant(QString(kFilesTable))});
        // Table names cannot be bound as parameters, so the two constants go into the statement's
        // text while the values are bound.
        ctx.db.Execute(
            QString("INSERT INTO %1.%2 (HospNum, IDNum, DocType, LabExam, FileName, FileType, "
                    "FileData, ConversionTime) VALUES (?, ?, 'PHIC Docs', ?, ?, '.PDF', ?, ?)")
                .arg(kFilesDatabase, kFilesTable),
            {s.hospNum, s.idNum, code, raw + ".PDF", samplePdf(raw), when});
    };

    // Read once up front, which saves a query per claim.
    std::map<QString, QString> statusOf;
    {
        platform::db::Recordset rs = ctx.db.OpenClient(
            "SELECT ClaimSeriesLhio, Status FROM MEDICARE.tbMedElectronicClaimStatus");
        for (; !rs.eof(); rs.moveNext()) statusOf[rs.text("ClaimSeriesLhio")] = rs.text("Status");
    }
    int n = 0;
    for (const Sent& s : sentClaims()) {
        // The first uploads were made by a module that did not yet record the table.
        const bool older = n++ < 12;
        // One time is drawn per claim, on the day before its upload; the two files follow it by
        // one and two minutes.
        const QDateTime before(s.sentOn.addDays(-1), QTime(rng.range(8, 16), rng.range(0, 59)));
        int seriesNo = 0;
        for (const char* code : {"CSF", "SOA"}) {
            ++seriesNo;
            addDocument(s, code, seriesNo, false, !s.series.isEmpty(), older,
                        before.addSecs(60 * seriesNo));
        }
        // Testing the series first keeps unmapped claims from adding an empty key to the map
        // through operator[]. The extra document gets number 3, after CSF and SOA, and is the only
        // one marked as required.
        if (!s.series.isEmpty() && statusOf[s.series] == "RETURN")
            addDocument(s, "POR", ++seriesNo, true, false, false,
                        QDateTime(kLastDay.addDays(-2), QTime(10, 0)));
    }

    // Claim files of another site filed by hand.
    const char* const imported[][2] = {{"M100001", "M100001_ECLAIMS.xml.enc"},
                                       {"M100002", "M100002_ECLAIMS.xml.enc"}};
    for (const auto& i : imported)
        ctx.db.Execute(
            "INSERT INTO MEDICARE.tbMedEClaimsImportXML (ClaimNumber, XMLFileName, UploadedBy, "
            "TransDate) VALUES (?, ?, ?, ?)",
            {QString(i[0]), QString(i[1]), QString(kSampleEmployeeCode),
             QDateTime(kLastDay.addDays(-10), QTime(14, 30))});
}

// The hospital's own documents of its patients (results, images, tracings), and a few files of
// the kinds the claims module never lists.
void fillPatientDocuments(Context& ctx, Rng& rng) {
    struct Kind {
        const char* docType;
        const char* labExam;
        const char* file;
    };
    static const std::vector<Kind> kKinds = {
        {"LABORATORY", "COMPLETE BLOOD COUNT", "CBC"},
        {"LABORATORY", "URINALYSIS", "URINALYSIS"},
        {"RADIOLOGY", "CHEST PA", "CHEST_PA"},
        {"CARDIOLOGY", "12-LEAD ECG", "ECG"},
        {"PDF", "SCANNED CHART", "CHART"},
        {"XML", "DISCHARGE SUMMARY", "SUMMARY"},
    };
    for (const Admission& a : ctx.admissions) {
        if (!rng.chance(40)) continue;
        const int count = rng.range(1, 3);
        for (int i = 0; i < count; ++i) {
            const Kind& k = rng.pick(kKinds);
            // A patient still admitted has no end of stay, so one day after admission stands in
            // for it.
            const QDateTime end = a.discharged.isValid() ? a.discharged : a.admitted.addDays(1);
            // Places the document between 10 and 90 percent of the stay, but at least a minute in.
            // Two days are 172800 seconds, so a draw of 50 gives 86400, one day after admission.
            // Multiplying before dividing matters: the percentage alone would be cut to 0 by
            // integer division.
            const QDateTime when = a.admitted.addSecs(
                qMax<qint64>(60, a.admitted.secsTo(end) * rng.range(10, 90) / 100));
            // The running number keeps names, and with them the file contents, distinct when the
            // same kind is drawn twice for one admission.
            const QString name = QString("%1_%2_%3.pdf").arg(a.idNum, k.file).arg(i + 1);
            ctx.db.Execute(
                "INSERT INTO Patient_Files.tbPatientDocs (HospNum, IDNum, DocType, LabExam, "
                "FileName, FileType, FileData, ConversionTime) VALUES (?, ?, ?, ?, ?, '.pdf', ?, "
                "?)",
                {a.hospNum, a.idNum, QString(k.docType), QString(k.labExam), name, samplePdf(name),
                 when});
        }
    }
}

// The CF4 and statement-of-account documents of transmitted in-patients were numbered when
// generated, month by month; the nurses verified most CF4 data. A few admissions have their
// CF4 numbered by the hospital's own document entry.
void fillDocumentSeries(Context& ctx, Rng& rng) {
    std::map<std::pair<QString, int>, int> monthly;  // (table, year * 100 + month) -> last
    // A month seen for the first time starts from 0, so its first document gets number 1. March
    // 2026 has the key 202603, and as the table is part of the key, CF4 and statement documents
    // count separately.
    auto number = [&](const char* table, const QString& idNum, const QDateTime& when) {
        const int key = when.date().year() * 100 + when.date().month();
        const int n = ++monthly[{table, key}];
        ctx.db.Execute(QString("INSERT INTO MEDICARE.%1 (IdNum, Trans_Year, Trans_Month, "
                               "SeriesNo, TransDate) VALUES (?, ?, ?, ?, ?)")
                           .arg(table),
                       {idNum, when.date().year(), when.date().month(), QString::number(n), when});
    };
    for (const Sent& s : sentClaims()) {
        // Admission numbers ending in B get neither document numbers nor verifications.
        if (s.idNum.endsWith('B')) continue;
        // This date decides the month of the number, not the upload's: a claim sent on 1 March
        // counts in February.
        const QDateTime when(s.sentOn.addDays(-2), QTime(rng.range(8, 16), rng.range(0, 59)));
        if (rng.chance(8)) {
            // The number is drawn at random and bypasses the monthly counter, so it leaves no gap
            // there.
            ctx.db.Execute(
                "INSERT INTO MEDICARE.tbMedEClaimsCF4Xml (IdNum, SeriesNo, TransDate) "
                "VALUES (?, ?, ?)",
                {s.idNum, QString::number(rng.range(1, 400)), when});
        } else {
            number("tbMedEClaimsCF4XmlSeries", s.idNum, when);
        }
        if (rng.chance(60)) number("tbMedEClaimsESOAXmlSeries", s.idNum, when.addSecs(120));

        // Takes a QVariant so that a caller can pass NULL as well as 0 or 1. The check is dated
        // one hour before the CF4 was numbered.
        const auto verify = [&](const char* type, QVariant verified) {
            ctx.db.Execute(
                "INSERT INTO MEDICARE.tbMedEClaimsDataVerification (IdNum, DocumentType, "
                "IsVerified, VerifiedBy, VerifiedDate) VALUES (?, ?, ?, ?, ?)",
                {s.idNum, QString(type), verified, QString("10035"), when.addSecs(-3600)});
        };
        // A CF4 row holds 1 or 0 and an SOA row 1 or NULL, while some claims get no row, so code
        // reading the table meets all four cases.
        if (rng.chance(85)) verify("CF4", rng.chance(95) ? 1 : 0);
        if (rng.chance(50)) verify("SOA", rng.chance(90) ? QVariant(1) : QVariant());
    }
}

}  // namespace host::sample
