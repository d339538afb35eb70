#pragma once
// What the contacts' and the notes' planners share: the vdir's items by
// name, the items the last run saw, what is left out, and the end of a
// plan (the new data file and the state it leaves).

#include "datatool/sync/SidePlan.h"

#include <map>
#include <set>
#include <span>
#include <string_view>

namespace vantory::datatool {

inline std::string_view AsText(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

template <typename Item>
class SidePlanner {
protected:
    SidePlanner(const SideState<Item>& last, std::span<const std::uint8_t> file, const std::vector<VdirItem>& vdir)
        : last_(last), file_(file) {
        for (const VdirItem& item : vdir) byName_[item.name] = &item;
    }

    // The vdir's item the last run saw as `s`, or nullptr when it is gone;
    // `same` when its content is what the last run left.
    const VdirItem* Follow(const Item& s, bool& same) {
        known_.insert(s.name);
        const auto found = byName_.find(s.name);
        const VdirItem* item = found == byName_.end() ? nullptr : found->second;
        same = item && item->hash == s.hash;
        return item;
    }

    // Every item the last run did not see.
    template <typename F>
    void ForNewItems(F take) {
        for (const auto& [name, item] : byName_)
            if (!known_.contains(name)) take(*item);
    }

    // An item unchanged here whose vdir file is gone (the record goes) or
    // the same (nothing to do): true when nothing more is to be done.
    template <typename Entry>
    bool Settled(const Item& s, const VdirItem* item, bool same, Entry& e) {
        if (!item) {
            e.removed = true;
            ++plan_.intoData.deleted;
            return true;
        }
        e.state = s;
        e.state->sent = false;
        return same;
    }

    void Remove(const std::string& name) {
        plan_.vdir.push_back({name, std::nullopt});
        ++plan_.intoVdir.deleted;
    }

    void LeaveOut(const std::string& name, const InputProblems& problems) {
        for (const InputProblem& p : problems)
            plan_.leftOut.push_back({p.where.empty() ? name : name + ", " + p.where, p.field, p.what});
    }

    // Whether one more record fits below `limit`; says why not otherwise.
    bool Room(std::size_t& count, std::size_t limit, const std::string& name, const char* file, const char* items) {
        if (count >= limit) {
            plan_.leftOut.push_back({name, {}, std::string(file) + " holds " + std::to_string(count) + " " + items +
                                                   ", the most it keeps"});
            return false;
        }
        ++count;
        ++plan_.intoData.added;
        return true;
    }

    // The data file's new content when `changed`, and the state's file hash.
    void Close(bool changed, Bytes content) {
        plan_.state.present = true;
        plan_.state.vdir = last_.vdir;
        if (changed) {
            plan_.state.fileHash = ContentHash(AsText(content));
            plan_.dataFile = std::move(content);
        } else {
            plan_.state.fileHash = ContentHash(AsText(file_));
        }
    }

    const SideState<Item>& last_;
    std::span<const std::uint8_t> file_;
    std::map<std::string, const VdirItem*> byName_;
    SidePlan<Item> plan_;

private:
    std::set<std::string> known_;
};

}  // namespace vantory::datatool
