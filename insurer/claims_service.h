#pragma once
// The stand-in insurer's claims web service: answers the gateway's requests from the sample
// data and keeps what hospitals upload.
//
// Rules, in short:
// - Every operation with credentials checks them against the hospital accounts first.
// - Eligibility: the member must be known, the patient must be the member or a listed
//   dependant, the member must have paid 3 of the 6 months before the admission month (unless
//   exempt), and the patient must have confinement days left of the year's 45.
// - An upload registers each claim under a new claim series number and answers a receipt
//   with a ticket for the claims map. A claim moves on one step every `inquiriesPerStep` status
//   inquiries: received, evaluated, then its outcome (returned for missing supporting
//   documents, denied for an unknown or unqualified member or no case rate, or a voucher),
//   and a voucher is followed by its cheque. Required documents sent for a returned claim put it
//   back in process when every document's address is one the storage gave out.
// - Claims can also be handed over as held with a status (the sample's own, or those a
//   hospital's records say the insurer has); a paid claim goes through "VOUCHERING" before its
//   voucher.
// - What was uploaded survives a restart in the state folder (never the passwords).

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>

#include "insurer/sampledata.h"

namespace insurer {

struct ServiceOptions {
    int inquiriesPerStep = 1;
    std::function<QDateTime()> clock;  // empty: the real clock
    // The first this many asks for a ticket's claim map find it not ready yet: its mappings
    // carry no claim number and no series.
    int unreadyMapAsks = 0;
};

class ClaimsService {
  public:
    ClaimsService(SampleData data, QString stateFolder, ServiceOptions options = {});
    ~ClaimsService();
    ClaimsService(const ClaimsService&) = delete;
    ClaimsService& operator=(const ClaimsService&) = delete;

    struct HttpAnswer {
        int status = 200;
        QByteArray body;
    };
    // Answers one request body posted to the endpoint. Safe to call from several threads.
    HttpAnswer handle(const QByteArray& body);

    const SampleData& data() const;

    // Whether an address is one the cloud storage gave out for a stored document: required
    // documents are taken only with such addresses. The server sets its own storage's before
    // it starts; until one is set no address is. Not to be changed while requests run.
    using StoredDocumentCheck = std::function<bool(const QString& address)>;
    void setStoredDocumentCheck(StoredDocumentCheck check);

    // Takes each claim whose series the service does not hold yet and keeps it as held, with
    // its status and details; a claim whose status is none of the stages is left out. Returns
    // the number taken.
    int hold(const QList<HeldClaim>& claims);
    // Takes each member whose PIN the service does not know yet (the sample data's members and
    // those taken before win) and answers eligibility for it as for those. Returns the number
    // taken. Kept in the state folder across a restart.
    int holdMembers(const QList<Member>& members);

  private:
    struct State;
    std::unique_ptr<State> s_;
};

}  // namespace insurer
