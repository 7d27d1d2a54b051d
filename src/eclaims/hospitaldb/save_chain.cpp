/*
 * Open chains sit on a per-thread stack, each holding its own transaction, and a failure at any
 * depth sets the failed flag of all of them at once, so whichever level commits next refuses. The
 * write helpers test that flag before running a body and set it when the body fails. StoreTogether
 * stays outside this scheme: it opens a plain transaction and puts nothing on the stack.
 */
#include "eclaims/hospitaldb/save_chain.h"

#include <algorithm>
#include <vector>

#include "eclaims/hospitaldb/modLocalDBData.h"

namespace eclaims::modLocalDBData {

namespace {
// The chains open on this thread, innermost last.
thread_local std::vector<SaveChain*> tOpenChains;
}  // namespace

SaveChain::SaveChain() {
    // Registered before the transaction is opened, so that a failure to begin reaches this chain
    // as well as the outer ones through MarkFailed.
    tOpenChains.push_back(this);
    if (Broken()) {
        // Inside a chain that has already failed nothing more is written.
        failed_ = true;
        return;
    }
    try {
        tx_.emplace(Db());
    } catch (...) {
        ReportFailure(DescribeException(std::current_exception()));
        MarkFailed();
    }
}

SaveChain::~SaveChain() {
    tx_.reset();  // rolls back unless committed
    tOpenChains.erase(std::remove(tOpenChains.begin(), tOpenChains.end(), this), tOpenChains.end());
}

bool SaveChain::Commit() {
    // A repeated call never commits again; it answers from the failed flag.
    if (done_) return !failed_;
    done_ = true;
    if (failed_ || !tx_) {
        tx_.reset();
        failed_ = true;
        return false;
    }
    try {
        tx_->commit();
        return true;
    } catch (...) {
        ReportFailure(DescribeException(std::current_exception()));
        tx_.reset();
        MarkFailed();
        return false;
    }
}

bool SaveChain::Broken() {
    for (const SaveChain* c : tOpenChains)
        if (c->failed_) return true;
    return false;
}

void SaveChain::MarkFailed() {
    for (SaveChain* c : tOpenChains) c->failed_ = true;
}

bool ChainedWrite(const std::function<void()>& body) {
    if (SaveChain::Broken()) return false;
    if (GuardedWrite(body)) return true;
    SaveChain::MarkFailed();
    return false;
}

bool WriteAll(const std::function<void()>& body) {
    SaveChain chain;
    if (!ChainedWrite(body)) return false;
    return chain.Commit();
}

bool StoreTogether(const std::function<bool()>& saves) {
    std::optional<platform::db::Connection::Transaction> together;
    if (!GuardedWrite([&] { together.emplace(Db()); })) return false;
    if (!saves()) return false;  // rolled back as `together` goes
    return GuardedWrite([&] { together->commit(); });
}

}  // namespace eclaims::modLocalDBData
