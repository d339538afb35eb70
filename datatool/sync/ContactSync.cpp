/*
 * Plans one sync run of contact records and cards, returning the new state, the cards to write and
 * the new data bytes in one plan. The planner first reads the records into entries, then lines
 * them up with the last run's items and follows each item with its record. Cards the last run did
 * not see come next, then the records still without a card. The last step joins the entries and
 * the appended cards into the state and, if needed, the file content. Steps share the plan, so
 * their order matters.
 */
#include "datatool/sync/ContactSync.h"

#include "contacts/core/ContactRecord.h"
#include "contacts/core/ContactRegister.h"
#include "datatool/core/ContactImport.h"
#include "datatool/core/VCardReader.h"
#include "datatool/sync/RecordAlignment.h"
#include "datatool/sync/SidePlanner.h"
#include "datatool/sync/VCardMerge.h"

#include <map>
#include <set>

namespace vantory::datatool {
namespace {

constexpr std::string_view kExtension = ".vcf";

// A card as the contacts file would hold it, or why it cannot.
struct Converted {
    std::optional<ContactTexts> texts;
    InputProblems problems;
    ImportReport report;
};

// Runs the card through the same reading and checks as an import, so a card is refused here for
// the reasons an import would refuse it. Empty `texts` means refused, and the report is then
// dropped.
Converted FromCard(const std::string& content) {
    ReadContacts read = ReadVCards(content);
    if (read.contacts.size() > 1) read.contacts.resize(1);  // one card per item; more are not ours
    if (read.contacts.empty() && read.problems.empty()) read.problems.push_back({{}, {}, "holds no card"});
    ContactImportPlan plan = PlanContactImport(read, 0, false);
    if (!plan.problems.empty() || plan.records.empty()) return {std::nullopt, plan.problems, {}};
    return {plan.records.front(), {}, std::move(plan.report)};
}

struct Entry {
    ContactTexts texts;
    int source = -1;  // the record it keeps byte for byte; -1: built from `texts`
    bool removed = false;
    std::optional<ContactState> state;
};

// An entry's index in `entries_` is its record's index in the file, which is how alignment results
// find it. New cards therefore wait in `appended_` until Finish.
class ContactPlanner final : SidePlanner<ContactState> {
public:
    ContactPlanner(const SideState<ContactState>& last, std::span<const std::uint8_t> file,
                   const std::vector<VdirItem>& vdir)
        : SidePlanner(last, file, vdir) {
        // Only whole records are read: with three records and a few stray bytes, the division
        // gives 3.
        const std::size_t count = file.size() / ContactRecord::kSize;
        for (std::size_t i = 0; i < count; ++i) {
            const auto record = file.subspan(i * ContactRecord::kSize).first<ContactRecord::kSize>();
            records_.push_back(EntryFromRecord(record, static_cast<std::int32_t>(i)).texts);
            entries_.push_back({records_.back(), static_cast<int>(i), false, std::nullopt});
        }
    }

    // New cards are taken before new records are sent, so a record whose card already exists is
    // paired with it and not written a second time. The plan is moved out, so this can run once
    // per planner.
    ContactSyncPlan Plan() {
        const RecordAlignment alignment = Align();
        for (std::size_t k = 0; k < last_.items.size(); ++k)
            FollowItem(last_.items[k], alignment.newIndexOfOld[k]);
        std::set<int> unpaired(alignment.added.begin(), alignment.added.end());
        ForNewItems([&](const VdirItem& item) { TakeNewCard(item, unpaired); });
        for (const int r : unpaired) SendNewRecord(entries_[static_cast<std::size_t>(r)]);
        Finish();
        return std::move(plan_);
    }

private:
    RecordAlignment Align() const {
        std::vector<ContactTexts> before;
        for (const ContactState& s : last_.items) before.push_back(s.texts);
        // An unchanged file needs no matching by content: record i belongs to item i, because
        // Finish lists the state in record order. Equal contacts thus keep their own cards. The
        // count is compared too, since the indexes are used on `entries_` unchecked.
        if (last_.present && last_.fileHash == ContentHash(AsText(file_)) && before.size() == records_.size()) {
            RecordAlignment same;
            for (std::size_t i = 0; i < before.size(); ++i) same.newIndexOfOld.push_back(static_cast<int>(i));
            return same;
        }
        return AlignRecords(before, records_);
    }

    ContactState Written(const std::string& name, std::string content, const ContactTexts& texts) {
        // The hash is taken before `content` is moved away below.
        const ContactState state{name, ContentHash(content), true, texts};
        plan_.vdir.push_back({name, std::move(content)});
        return state;
    }

    // One item the last run saw, `r` its record now (-1: removed here).
    void FollowItem(const ContactState& s, int r) {
        bool same = false;
        const VdirItem* item = Follow(s, same);
        if (r >= 0) {
            Entry& e = entries_[static_cast<std::size_t>(r)];
            if (e.texts == s.texts) return Unchanged(s, item, same, e);
            return Amended(s, item, same, e);
        }
        if (!item) return;  // removed on both sides
        if (same) return Remove(s.name);
        // Removed here, changed there: the change wins.
        Converted card = FromCard(item->content);
        if (!card.texts) return LeaveOut(s.name, card.problems);
        AddItemReport(plan_.report, card.report, s.name);
        // The card already holds these texts, so only the data file needs them; the state takes
        // the card's own hash.
        appended_.push_back({*card.texts, -1, false, ContactState{s.name, item->hash, false, *card.texts}});
        plan_.kept.push_back(s.name + ": removed from pelmosee, changed in the vdir: added again");
    }

    void Unchanged(const ContactState& s, const VdirItem* item, bool same, Entry& e) {
        // The lines below read through `item`, so a false result has to mean that the card exists.
        if (Settled(s, item, same, e)) return;
        Converted card = FromCard(item->content);
        // A card without usable texts also compares unequal here, so a sent card that became
        // unreadable is a conflict too and is merged from `s.texts`.
        if (s.sent && card.texts != s.texts) {
            // The item changed over the version this tool wrote before that reached the server.
            plan_.conflicts.push_back({s.name, item->content});
            e.state = Written(s.name, MergeCard(item->content, card.texts.value_or(s.texts), s.texts), s.texts);
            ++plan_.intoVdir.changed;
            return;
        }
        if (!card.texts) return LeaveOut(s.name, card.problems);
        e.state = ContactState{s.name, item->hash, false, *card.texts};
        if (*card.texts == s.texts) return;  // only properties the file does not hold changed
        AddItemReport(plan_.report, card.report, s.name);
        e.texts = *card.texts;
        // Makes Finish build the record from the new texts. Before this point the entry keeps its
        // source, so a card with only a new photo leaves the record's bytes alone.
        e.source = -1;
        ++plan_.intoData.changed;
    }

    // The record was amended here, so its texts end up in the card in every case; the branches
    // differ in what the merge starts from and whether the card's version is saved as a conflict.
    void Amended(const ContactState& s, const VdirItem* item, bool same, Entry& e) {
        if (!item) {
            // The uid is the item's name without its extension: "abc.vcf" gives "abc".
            const std::string uid = s.name.substr(0, s.name.size() - kExtension.size());
            e.state = Written(s.name, NewCard(e.texts, uid), e.texts);
            ++plan_.intoVdir.added;
            plan_.kept.push_back(s.name + ": removed from the vdir, amended in pelmosee: written again");
            return;
        }
        if (same) {
            e.state = Written(s.name, MergeCard(item->content, s.texts, e.texts), e.texts);
            ++plan_.intoVdir.changed;
            return;
        }
        const Converted card = FromCard(item->content);
        if (card.texts && *card.texts == e.texts) {
            e.state = ContactState{s.name, item->hash, true, e.texts};  // the same change on both sides
            return;
        }
        // A card whose texts are still those of the last run changed only in properties outside
        // them. The merge starts from the card's present content, so that is no conflict.
        if (!card.texts || *card.texts != s.texts) plan_.conflicts.push_back({s.name, item->content});
        e.state = Written(s.name, MergeCard(item->content, card.texts.value_or(s.texts), e.texts), e.texts);
        ++plan_.intoVdir.changed;
    }

    // A card the last run did not see: one added in the vdir, or one added
    // here already written there by a run that did not finish.
    void TakeNewCard(const VdirItem& item, std::set<int>& unpaired) {
        Converted card = FromCard(item.content);
        if (!card.texts) return LeaveOut(item.name, card.problems);
        AddItemReport(plan_.report, card.report, item.name);
        // The lowest matching record is taken and leaves the set, so two equal records and two
        // equal cards pair off one to one. Erasing inside the loop is valid only because the
        // return follows at once.
        for (const int r : unpaired) {
            Entry& e = entries_[static_cast<std::size_t>(r)];
            if (e.texts != *card.texts) continue;
            e.state = ContactState{item.name, item.hash, true, e.texts};
            unpaired.erase(r);
            return;
        }
        appended_.push_back({*card.texts, -1, false, ContactState{item.name, item.hash, false, *card.texts}});
    }

    void SendNewRecord(Entry& e) {
        // Name and uid must come from the same draw, as Amended later derives the uid from the
        // name.
        NewItemName fresh = FreshItemName(kExtension);
        while (byName_.contains(fresh.name)) fresh = FreshItemName(kExtension);
        e.state = Written(fresh.name, NewCard(e.texts, fresh.uid), e.texts);
        ++plan_.intoVdir.added;
    }

    void Finish() {
        std::size_t count = 0;
        for (const Entry& e : entries_) count += e.removed ? 0 : 1;
        bool changed = file_.size() % ContactRecord::kSize != 0 && !appended_.empty();
        // Records amended here keep their source, so a run that only writes cards does not rebuild
        // the data file.
        for (const Entry& e : entries_) changed = changed || e.removed || e.source < 0;
        for (Entry& e : appended_) {
            // A card without room gets no state item, so the next run meets it as new again.
            if (!Room(count, ContactRegister::kContactLimit, e.state->name, "pelmosee", "contacts")) continue;
            changed = true;
            entries_.push_back(std::move(e));
        }
        Bytes out;
        for (const Entry& e : entries_) {
            if (e.removed) continue;
            plan_.state.items.push_back(*e.state);
            if (!changed) continue;
            // Copying the original bytes avoids a trip through the texts and back, which could
            // alter a record nobody changed.
            if (e.source >= 0) {
                const auto record = file_.subspan(static_cast<std::size_t>(e.source) * ContactRecord::kSize,
                                                  ContactRecord::kSize);
                out.insert(out.end(), record.begin(), record.end());
            } else {
                const ContactRecord record = BuildRecord(e.texts);
                out.insert(out.end(), record.bytes.begin(), record.bytes.end());
            }
        }
        Close(changed, std::move(out));
    }

    std::vector<ContactTexts> records_;
    std::vector<Entry> entries_;
    std::vector<Entry> appended_;
};

}  // namespace

ContactSyncPlan PlanContactSync(const SideState<ContactState>& last, std::span<const std::uint8_t> dataFile,
                                const std::vector<VdirItem>& vdir) {
    return ContactPlanner(last, dataFile, vdir).Plan();
}

}  // namespace vantory::datatool
