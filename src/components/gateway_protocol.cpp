/*
 * Defines the operations of the claims service and converts requests and replies to and from XML.
 * The client side turns a Request into bytes with writeRequest, which writes plain ASCII requests
 * directly and leaves the rest to the XML writer; the service side reads them back with
 * readRequest and answers through the reply functions. Both ways of writing must give a document
 * that readRequest understands alike. Successful replies start from one shared root of status
 * "ok", and a fault builds its own.
 */
#include "components/gateway_protocol.h"

#include <algorithm>
#include <stdexcept>

#include "components/plain_xml.h"

namespace components::gateway {

using platform::xml::Document;
using platform::xml::Element;

const std::vector<Operation>& operations() {
    // The argument names stand in call order, after the credentials where the flag is true:
    // GetMemberPIN takes 3 + 5 = 8 texts, GetToken just its 2. An answer class is named only for
    // ResultKind::Answer and must be one that answerClass can find; the other kinds carry nullptr.
    static const std::vector<Operation> ops = {
        {"IsClaimEligible",
         true,
         {"MemberPin",        "MemberLastName",
          "MemberFirstName",  "MemberMiddleName",
          "MemberSuffix",     "MemberBirthDate",
          "MailingAddress",   "ZipCode",
          "PatientIs",        "AdmissionDate",
          "DischargeDate",    "PatientLastName",
          "PatientFirstName", "PatientMiddleName",
          "PatientSuffix",    "PatientBirthDate",
          "PatientSex",       "MembershipType",
          "EmployerNumber",   "EmployerName",
          "Other1",           "Other2",
          "Other3",           "CallType",
          "IsHemodialysis"},
         ResultKind::Answer,
         "EligibilityResponse"},
        {"GetMemberPIN",
         true,
         {"LastName", "FirstName", "MiddleName", "Suffix", "BirthDate"},
         ResultKind::Text,
         nullptr},
        {"IsDoctorAccredited",
         true,
         {"AccreditationNumber", "AdmissionDate", "DischargeDate"},
         ResultKind::Answer,
         "DoctorAccreditedResponse"},
        {"GetDoctorPAN",
         true,
         {"TaxNumber", "LastName", "FirstName", "MiddleName", "Suffix", "BirthDate"},
         ResultKind::Text,
         nullptr},
        {"SearchEmployer",
         true,
         {"EmployerNumber", "NamePattern"},
         ResultKind::Answer,
         "EmployersResponse"},
        {"EClaimsUpload", true, {"Document"}, ResultKind::Answer, "ElectronicReceiptResponse"},
        {"GetUploadedClaimsMap",
         true,
         {"ReceiptTicketNumber"},
         ResultKind::Answer,
         "ElectronicConfirmationResponse"},
        {"SearchHospital", true, {"HospitalName"}, ResultKind::Answer, "HospitalResponse"},
        {"GetVoucherDetails", true, {"VoucherNumber"}, ResultKind::Answer, "VoucherResponse"},
        {"SearchCaseRate",
         true,
         {"IcdCode", "RvsCode", "Description", "EffectivityDate"},
         ResultKind::Answer,
         "CaseRateResponse"},
        {"AddRequiredDocument",
         true,
         {"ClaimSeriesLhio", "Documents"},
         ResultKind::Boolean,
         nullptr},
        {"GetClaimStatus", true, {"ClaimSeriesLhio"}, ResultKind::Answer, "ClaimStatusResponse"},
        {"GetServerDateTime", false, {}, ResultKind::Text, nullptr},
        {"GetServerVersion", false, {}, ResultKind::Text, nullptr},
        {"GetToken", false, {"AccreditationNumber", "CertificateId"}, ResultKind::Text, nullptr},
    };
    return ops;
}

// The pointer leads into the static table, so it stays valid and is not to be freed. Case counts
// here, unlike in answerClass: "searchhospital" finds nothing.
const Operation* findOperation(const QString& name) {
    for (const Operation& op : operations())
        if (name == QLatin1String(op.name)) return &op;
    return nullptr;
}

// With duplicate names the first argument wins. The pointer is good only until `args` is changed.
const Argument* Request::find(const QString& name) const {
    for (const Argument& a : args)
        if (a.name == name) return &a;
    return nullptr;
}

// An absent argument and an empty one look the same here; use find to tell them apart or to see
// whether the value is encrypted.
QString Request::arg(const QString& name) const {
    const Argument* a = find(name);
    return a ? a->value : QString();
}

namespace {

// The request written straight to bytes, as the XML writer writes it; empty when a text in it is
// not plain printable ASCII, which the XML writer then writes.
QByteArray writePlainRequest(const Request& request) {
    using plainxml::appendEscaped;
    using plainxml::plainValue;
    // One text that is not plain, such as a hospital name with an ñ, sends the whole request to
    // the XML writer. Credentials are checked only when they will be written, and an empty
    // argument list passes.
    const bool plain =
        plainValue(request.operation) &&
        (!request.hasCredentials || (plainValue(request.userName) && plainValue(request.password) &&
                                     plainValue(request.hospitalCode))) &&
        std::all_of(request.args.begin(), request.args.end(),
                    [](const Argument& a) { return plainValue(a.name) && plainValue(a.value); });
    // Empty can serve as the "not plain" signal because a written request has at least the XML
    // declaration and its root.
    if (!plain) return {};
    QByteArray out;
    out.reserve(256);
    out.append("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<request operation=\"");
    // The last argument is true for attribute values and false for element text, as in the
    // argument value below.
    appendEscaped(out, request.operation, true);
    out.append(request.demo ? "\" demo=\"true\"" : "\" demo=\"false\"");
    // A root without children closes itself: GetServerVersion outside demo mode becomes <request
    // operation="GetServerVersion" demo="false"/> after the declaration.
    if (request.args.empty() && !request.hasCredentials) {
        out.append("/>\n");
        return out;
    }
    out.append('>');
    if (request.hasCredentials) {
        out.append("<credentials userName=\"");
        appendEscaped(out, request.userName, true);
        out.append("\" password=\"");
        appendEscaped(out, request.password, true);
        out.append("\" hospitalCode=\"");
        appendEscaped(out, request.hospitalCode, true);
        out.append("\"/>");
    }
    for (const Argument& a : request.args) {
        out.append("<arg name=\"");
        appendEscaped(out, a.name, true);
        out.append('"');
        if (a.encrypted) {
            out.append(" encoding=\"");
            // Appended without escaping, so the constant must not contain characters that XML
            // reserves. readRequest compares against the same constant.
            out.append(kEncodingXmlCrypt);
            out.append('"');
        }
        // An empty value still gets its element, so the argument keeps its place and readRequest
        // returns it with the value "".
        if (a.value.isEmpty()) {
            out.append("/>");
            continue;
        }
        out.append('>');
        appendEscaped(out, a.value, false);
        out.append("</arg>");
    }
    out.append("</request>\n");
    return out;
}

}  // namespace

// Tries the direct way first and builds a document only when that returns nothing. Element order,
// attribute names and the "true"/"false" words must match in both, as the texts alone decide which
// one runs.
QByteArray writeRequest(const Request& request) {
    if (QByteArray plain = writePlainRequest(request); !plain.isEmpty()) return plain;
    Document doc;
    Element root = doc.createRoot("request");
    root.setAttribute("operation", request.operation);
    root.setAttribute("demo", request.demo ? "true" : "false");
    if (request.hasCredentials) {
        Element c = root.appendChild("credentials");
        c.setAttribute("userName", request.userName);
        c.setAttribute("password", request.password);
        c.setAttribute("hospitalCode", request.hospitalCode);
    }
    for (const Argument& a : request.args) {
        Element e = root.appendChild("arg");
        e.setAttribute("name", a.name);
        if (a.encrypted) e.setAttribute("encoding", kEncodingXmlCrypt);
        e.setText(a.value);
    }
    return doc.toUtf8();
}

// Checks only that the body is XML with a "request" root. An operation name unknown to
// findOperation is read like any other, so the caller has to look it up.
Request readRequest(const QByteArray& body) {
    const Document doc = Document::parse(body);
    const Element root = doc.root();
    if (root.isNull() || root.name() != "request")
        throw std::runtime_error("The request is not a claims service request.");
    Request r;
    r.operation = root.attribute("operation");
    // Only the exact text "true" turns demo on; a missing attribute or another spelling such as
    // "True" leaves it off.
    r.demo = root.attribute("demo") == "true";
    const Element c = root.selectSingle("credentials");
    // The element's presence sets the flag, even if its attributes are empty. Without it the three
    // texts stay empty and hasCredentials stays false.
    if (c) {
        r.hasCredentials = true;
        r.userName = c.attribute("userName");
        r.password = c.attribute("password");
        r.hospitalCode = c.attribute("hospitalCode");
    }
    // Arguments keep document order, duplicates included. An encrypted value is handed on as its
    // envelope with the flag set; nothing is decrypted here.
    for (const Element& e : root.children("arg"))
        r.args.push_back(
            {e.attribute("name"), e.text(), e.attribute("encoding") == kEncodingXmlCrypt});
    return r;
}

namespace {
// The one place that writes the "ok" status, which readPlainAnswer requires before it looks for an
// answer.
Document okReply() {
    Document doc;
    doc.createRoot("reply").setAttribute("status", "ok");
    return doc;
}
}  // namespace

QByteArray textReply(const QString& text) {
    Document doc = okReply();
    doc.root().appendChild("text").setText(text);
    return doc.toUtf8();
}

// The value travels as the word "true" or "false", not as 1 or 0.
QByteArray booleanReply(bool value) {
    Document doc = okReply();
    doc.root().appendChild("boolean").setText(value ? "true" : "false");
    return doc.toUtf8();
}

// The message is an attribute of the fault element, not its text, so a reader must take it from
// there.
QByteArray faultReply(const QString& message) {
    Document doc;
    Element root = doc.createRoot("reply");
    root.setAttribute("status", "fault");
    root.appendChild("fault").setAttribute("message", message);
    return doc.toUtf8();
}

// The root has no child yet. The service must append the answer element before converting to
// bytes; sent as it is, readPlainAnswer would return nullptr for it.
Document answerReply() {
    return okReply();
}

}  // namespace components::gateway
