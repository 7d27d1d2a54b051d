// A workstation in a process of its own, for the tests that kill a store in the middle or run
// two at once over the same hospital databases.
//
//   claim-store-worker series <data folder> <claims> [--pause <after> <fragment>] [--go <file>]
//     Stores the claim series of <claims> test claims (K0000, K0001, ...; series 31050000000n)
//     as a submission does, printing "stored <index>" as each claim is stored and
//     "done <count>" at the end.
//   claim-store-worker status <data folder> [--pause 0 <fragment>]
//     Stores one DENIED claim status (series SYNC-DENIED-1) with three denial reasons.
//
// --pause: once <after> claims are stored, the next statement whose text holds <fragment>
// fails, and the failure's message stops the worker where it stands: it prints "paused" and
// waits to be killed, its write transaction (if any) still open.
// --go: prints "ready", then waits until <file> exists, so that two workers start together.

#include <unistd.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>
#include <memory>
#include <thread>

#include "eclaims/common/clsProgramSettings.h"
#include "eclaims/common/globals.h"
#include "eclaims/hospitaldb/lookups.h"
#include "eclaims/transmission/claim_series.h"
#include "eclaims/transmission/claim_status_store.h"
#include "host/db/procedures.h"
#include "host/db/quelta_user.h"
#include "platform/db/db.h"
#include "platform/ui/ui.h"

namespace {

bool gPauseOnMessage = false;

void say(const QString& line) {
    std::fputs((line + "\n").toUtf8().constData(), stdout);
    std::fflush(stdout);
}

// Messages go to standard error; under --pause the injected failure's message is where the
// worker stops.
class WorkerUi : public platform::ui::Service {
  public:
    platform::ui::Answer message(const QString& text, platform::ui::Icon, platform::ui::Buttons,
                                 const QString&) override {
        std::fprintf(stderr, "message: %s\n", text.toUtf8().constData());
        if (gPauseOnMessage) {
            say("paused");
            for (;;) ::pause();
        }
        return platform::ui::Answer::Ok;
    }
    QString openFile(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFile(const QString&, const QString&, const QString&) override { return {}; }
    QString chooseFolder(const QString&, const QString&) override { return {}; }
    void setWaitCursor(bool) override {}
};

eclaims::ElectronicReceipt testReceipt() {
    eclaims::ElectronicReceipt r;
    r.HospitalTransmittalNo = "WORKER";
    r.TransmissionControlNumber = "300571-310512-00001";
    r.TransmissionDate = "05-12-2031";
    r.TransmissionTime = "10:00:00";
    r.ReceiptTicketNumber = "RT-WORKER";
    r.xml = "<eRECEIPT pReceiptTicketNumber=\"RT-WORKER\"/>";
    return r;
}

int storeSeries(platform::db::Connection& db, int claims, int pauseAfter, const QString& fragment) {
    QStringList admissions;
    eclaims::UploadedClaimsMap map;
    for (int i = 0; i < claims; ++i) {
        admissions << QString("K%1").arg(i, 4, 10, QChar('0'));
        eclaims::UploadedClaimMapping m;
        m.ClaimNumber = "CLM-" + admissions.last();
        m.ClaimSeriesLhio = QString("3105%1").arg(i, 8, 10, QChar('0'));
        map.Mapping << m;
    }
    auto arm = [&](int storedSoFar) {
        if (!fragment.isEmpty() && storedSoFar == pauseAfter) {
            gPauseOnMessage = true;
            db.InjectFailure(fragment);
        }
    };
    arm(0);
    int stored = 0;
    const int count = eclaims::StoreClaimSeries(testReceipt(), map, admissions, [&](int i, auto&) {
        say(QString("stored %1").arg(i));
        arm(++stored);
    });
    say(QString("done %1").arg(count));
    return 0;
}

int storeStatus(platform::db::Connection& db, const QString& fragment) {
    if (!fragment.isEmpty()) {
        gPauseOnMessage = true;
        db.InjectFailure(fragment);
    }
    eclaims::ClaimInfo c;
    c.ClaimSeriesLhio = "SYNC-DENIED-1";
    c.Status = "DENIED";
    c.ClaimDateReceived = "05-12-2031";
    for (const char* r : {"NO CF2", "LATE FILING", "NOT A MEMBER"})
        c.DenialReasons << eclaims::ClaimDenialReason{r};
    eclaims::StoreClaimStatus(c, "05-13-2031", "09:00:00 AM");
    say("done");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    auto option = [&](const QString& name, int values) {
        QStringList out;
        const int at = int(args.indexOf(name));
        if (at < 0 || at + values >= args.size()) return out;
        out = args.mid(at + 1, values);
        args.remove(at, values + 1);
        return out;
    };
    const QStringList pause = option("--pause", 2);
    const QStringList go = option("--go", 1);
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: claim-store-worker series|status <data folder> [...]\n");
        return 2;
    }
    platform::ui::install(std::make_shared<WorkerUi>());
    auto conn = platform::db::Connection::open(args[1], "MEDICARE");
    // A killed process leaves its unwritten pages with the system, so what the tests look at,
    // whether a transaction is kept whole, does not depend on the disk syncs; without them the
    // tests run at the speed of memory.
    conn->Execute("PRAGMA MEDICARE.synchronous = OFF");
    host::registerProcedures(*conn);
    auto user = std::make_shared<host::QueltaUser>(conn);
    user->setEmployeeCode("WORKER");
    eclaims::gQueltaUser = user;
    eclaims::modLocalDBData::InstallLookupTables();
    eclaims::ProgramSettings().LoadProgramSettings();

    if (!go.isEmpty()) {
        say("ready");
        while (!QFileInfo::exists(go[0])) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const int pauseAfter = pause.isEmpty() ? -1 : pause[0].toInt();
    const QString fragment = pause.isEmpty() ? QString() : pause[1];
    int rc = 2;
    if (args[0] == "series" && args.size() >= 3)
        rc = storeSeries(*conn, args[2].toInt(), pauseAfter, fragment);
    else if (args[0] == "status")
        rc = storeStatus(*conn, fragment);
    eclaims::gQueltaUser.reset();
    return rc;
}
