#pragma once
// A save made of several statements or several procedures, kept whole or not at all.
//
// A SaveChain opens a write transaction on the host's connection. Every save of this module
// that runs while a chain is open joins it: when one of them fails (its message shown as
// usual), the chain is broken, the saves after it in the chain do nothing, and Commit() leaves
// the database as it was before the chain began. A reader that hits the failure rule inside
// the chain (its message shown, its empty result returned) breaks it the same way, so that
// nothing is stored on the strength of an empty result. A chain that is never committed is rolled
// back. Chains nest; a failure inside an inner chain breaks the outer ones too.
//
//     SaveChain chain;
//     if (SaveMemberInfo(member) && SaveMemberRelationship(idNum, pin, relation) && ...)
//         saved = chain.Commit();
//
// The write transaction also makes a next number drawn inside it safe: no other workstation
// can draw or store a number until the chain ends.

#include <functional>
#include <optional>

#include "platform/db/db.h"

namespace eclaims::modLocalDBData {

class SaveChain {
  public:
    SaveChain();
    ~SaveChain();
    SaveChain(const SaveChain&) = delete;
    SaveChain& operator=(const SaveChain&) = delete;

    // Keeps every save of the chain when none failed. False (nothing kept) when one failed or
    // the commit itself failed; the commit's failure is shown.
    bool Commit();
    bool Failed() const { return failed_; }

    // Whether an open chain of this thread is broken.
    static bool Broken();
    // Breaks every open chain of this thread.
    static void MarkFailed();

  private:
    std::optional<platform::db::Connection::Transaction> tx_;
    bool failed_ = false;
    bool done_ = false;
};

// A writer under the failure rule that joins the open chain: does nothing and gives False
// when the chain is already broken; breaks it when the body fails.
bool ChainedWrite(const std::function<void()>& body);

// Runs `body` under the failure rule inside a chain of its own (nested in the caller's when
// one is open): either every statement of body is kept or none. True when kept.
bool WriteAll(const std::function<void()>& body);

// A store of several rows of one thing (a claim's series rows, one claim's status answer) that
// a crash must leave whole or untouched, while each of its saves still stands or fails on its
// own. `saves` runs inside one write transaction (a savepoint inside an open one), so what it
// reads it reads under the write lock; each save shows its own failure and the next one runs.
// When `saves` returns True the rows that succeeded reach the disk together; when it returns
// False (nothing worth keeping) they are rolled back. False when the transaction could not
// begin (shown; `saves` does not run), when `saves` gave False, or when the commit failed
// (shown; nothing of `saves` is kept).
bool StoreTogether(const std::function<bool()>& saves);

}  // namespace eclaims::modLocalDBData
