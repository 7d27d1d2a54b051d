/*
 * Takes a request body, turns it into a named operation and returns an HTTP status with a reply,
 * and lets the host program put claims and a document check into the service. All state sits in
 * one State object behind one mutex, which the public entry points that use it at run time lock
 * before calling into it. Handlers thus run one at a time and must not lock the mutex again, as
 * std::mutex is not recursive.
 */
#include "insurer/claims_service.h"

#include <exception>
#include <mutex>

#include "insurer/claims_state.h"

namespace insurer {

using components::gateway::Request;
using namespace detail;

// Every operation by its name; the handlers live in one file per family of operations.
QByteArray ClaimsService::State::dispatch(const Request& r) {
    const QString op = r.operation;
    // These three operations are answered before authenticate runs, so they need no account.
    if (op == "GetServerDateTime")
        return components::gateway::textReply(now().toString("MM/dd/yyyy HH:mm:ss"));
    if (op == "GetServerVersion") return components::gateway::textReply(kVersion);
    if (op == "GetToken") return components::gateway::textReply(randomHex(16));

    if (!components::gateway::findOperation(op))
        throw Fault(QStringLiteral("UNKNOWN OPERATION \"%1\".").arg(op));
    const Account& account = authenticate(r);
    if (op == "IsClaimEligible") return isClaimEligible(r);
    if (op == "GetMemberPIN") return getMemberPin(r);
    if (op == "IsDoctorAccredited") return isDoctorAccredited(r);
    if (op == "GetDoctorPAN") return getDoctorPan(r);
    if (op == "SearchEmployer") return searchEmployer(r);
    if (op == "SearchHospital") return searchHospital(r);
    if (op == "SearchCaseRate") return searchCaseRate(r);
    if (op == "EClaimsUpload") return upload(r, account);
    if (op == "GetUploadedClaimsMap") return uploadedClaimsMap(r, account);
    if (op == "GetClaimStatus") return claimStatus(r, account);
    if (op == "GetVoucherDetails") return voucherDetails(r, account);
    if (op == "AddRequiredDocument") return addRequiredDocument(r, account);
    // Reached by an operation that the gateway knows but that has no handler above.
    throw Fault(QStringLiteral("UNKNOWN OPERATION \"%1\".").arg(op));
}

ClaimsService::ClaimsService(SampleData data, QString stateFolder, ServiceOptions options)
    : s_(std::make_unique<State>()) {
    s_->data = std::move(data);
    s_->folder = std::move(stateFolder);
    s_->options = std::move(options);
    // Runs after data, folder and options are set. The members must be in place before
    // loadHandedMembers, which counts them to find where handed ones begin.
    s_->load();
    s_->loadHandedMembers();
}

ClaimsService::~ClaimsService() = default;

const SampleData& ClaimsService::data() const {
    return s_->data;
}

void ClaimsService::setStoredDocumentCheck(StoredDocumentCheck check) {
    std::lock_guard<std::mutex> lock(s_->mutex);
    s_->storedDocument = std::move(check);
}

int ClaimsService::hold(const QList<HeldClaim>& held) {
    std::lock_guard<std::mutex> lock(s_->mutex);
    QList<const Claim*> taken;
    for (const HeldClaim& h : held) {
        Claim c;
        if (!s_->claimFromHeld(h, c) || s_->claims.count(c.series)) continue;
        // Stores the claim and keeps a pointer to the stored copy, so the container must not move
        // its entries while later claims are added.
        taken << &(s_->claims[c.series] = c);
    }
    if (!taken.isEmpty()) s_->save(taken);
    return int(taken.size());
}

ClaimsService::HttpAnswer ClaimsService::handle(const QByteArray& body) {
    Request request;
    try {
        // Reading needs no state, so a malformed body is answered with 400 without waiting for the
        // lock.
        request = components::gateway::readRequest(body);
    } catch (const std::exception&) {
        return {400,
                components::gateway::faultReply("THE REQUEST IS NOT A CLAIMS SERVICE REQUEST.")};
    }
    std::lock_guard<std::mutex> lock(s_->mutex);
    try {
        // Faults raised by handlers become 500 with their own message; other exceptions get a
        // general prefix, so none leaves this call.
        return {200, s_->dispatch(request)};
    } catch (const Fault& f) {
        return {500, components::gateway::faultReply(f.message())};
    } catch (const std::exception& e) {
        return {500,
                components::gateway::faultReply(
                    QStringLiteral("THE SERVICE FAILED: %1").arg(QString::fromUtf8(e.what())))};
    }
}

}  // namespace insurer
