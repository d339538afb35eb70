// The contacts window with 2000 contacts: opening it (file read, lines, first
// sort, first paint) against a bare QTreeView over a plain model showing the
// same rows from memory, and a heading click (re-sort and repaint of the
// visible lines) against that bare view's own sort. Printed as ratios.

#include "bench/GuiBenchMain.h"
#include "bench/contacts/RandomContacts.h"
#include "base/core/FileSystem.h"
#include "contacts/core/ContactRecord.h"
#include "contacts/core/ContactsFile.h"
#include "contacts/gui/ContactText.h"
#include "contacts/gui/TContactWindow.h"
#include "platform/MessageBox.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTreeView>
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

namespace vantory {
namespace {

constexpr int kContacts = 2000;
// Used for the bare views only; the contacts window itself is sized 640 x 320.
constexpr QSize kListSize{636, 290};

// Generated once and used for the file as well as for both baseline models, so the two sides of
// each ratio show the same rows.
const std::vector<ContactTexts>& Contacts() {
    static const std::vector<ContactTexts> contacts = bench::RandomContacts(kContacts);
    return contacts;
}

// The working directory with a "pelmosee" of the 2000 contacts, for the run.
void WriteContactsFile() {
    // Static, because the directory is deleted with this object: a plain local would take it away
    // on return, before a window could read the file. A second call reuses the directory. It must
    // be current before the write below, which names the file without a path.
    static QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    Bytes file;
    for (const ContactTexts& t : Contacts()) {
        const ContactRecord r = BuildRecord(t);
        file.insert(file.end(), r.bytes.begin(), r.bytes.end());
    }
    Files().WriteNew(kContactsFile, file);
}

// The baseline's model: the same texts, already Qt strings, from memory.
class PlainModel final : public QAbstractTableModel {
public:
    // All texts are converted here, outside the timed loop, so the baseline pays for showing rows
    // but not for preparing them.
    PlainModel() {
        for (const ContactTexts& t : Contacts()) {
            std::array<QString, kContactFieldCount> row;
            for (int f = 0; f < kContactFieldCount; ++f) row[static_cast<std::size_t>(f)] = ShownText(t[static_cast<ContactField>(f)]);
            rows_.push_back(row);
        }
    }
    // A valid parent is a row, and rows have no children. Without this test the tree view would
    // take each of the 2000 rows to have 2000 rows beneath it.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : kContacts; }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : kContactFieldCount;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        // For other roles, such as font or alignment, an empty value makes the view use its
        // defaults.
        if (role != Qt::DisplayRole) return {};
        return rows_[static_cast<std::size_t>(index.row())][static_cast<std::size_t>(index.column())];
    }

private:
    std::vector<std::array<QString, kContactFieldCount>> rows_;
};

void OpenWindow(benchmark::State& state) {
    WriteContactsFile();
    platform::MessageBoxRecorder boxes;
    for (auto _ : state) {
        // Made and destroyed within the iteration, so tearing the window down is timed too.
        TContactWindow window;
        window.resize(640, 320);
        // Called by hand, since no frame surrounds the window here to run the set-up from its
        // Create.
        window.SetupWindow();
        // grab paints into a pixmap at once, though the window is never shown; this brings the
        // first paint into the measured time.
        benchmark::DoNotOptimize(window.grab());
        // A run marked with an error is not kept by the reporter, so its ratio is not printed.
        if (!window.List()) state.SkipWithError("no list");
    }
}

void BaselineOpenBareView(benchmark::State& state) {
    const PlainModel model;
    for (auto _ : state) {
        QTreeView view;
        view.setRootIsDecorated(false);
        // Lets the view take one row's height for all rows instead of asking for each of them.
        view.setUniformRowHeights(true);
        view.resize(kListSize);
        // setModel wants a non-const pointer but does not take ownership, so one model serves the
        // views of all iterations.
        view.setModel(const_cast<PlainModel*>(&model));
        benchmark::DoNotOptimize(view.grab());
    }
}

void HeadingClick(benchmark::State& state) {
    WriteContactsFile();
    platform::MessageBoxRecorder boxes;
    TContactWindow window;
    window.resize(640, 320);
    // The set-up has to come before List() is asked for its header below.
    window.SetupWindow();
    window.show();
    QHeaderView* header = window.List()->header();
    for (auto _ : state) {
        // Emitting the signal runs the slots connected to it directly, with no mouse events in the
        // measured time. Column 1 is also the one the baseline sorts by.
        emit header->sectionClicked(1);
        // No event loop runs between iterations, so a repaint that was merely scheduled would not
        // happen; grab forces it.
        benchmark::DoNotOptimize(window.List()->viewport()->grab());
    }
}

void BaselineBareViewSort(benchmark::State& state) {
    QStandardItemModel model(kContacts, kContactFieldCount);
    for (int r = 0; r < kContacts; ++r)
        for (int f = 0; f < kContactFieldCount; ++f)
            model.setItem(r, f, new QStandardItem(ShownText(Contacts()[static_cast<std::size_t>(r)][static_cast<ContactField>(f)])));
    QTreeView view;
    view.setRootIsDecorated(false);
    view.setUniformRowHeights(true);
    view.resize(kListSize);
    view.setModel(&model);
    view.show();
    Qt::SortOrder order = Qt::AscendingOrder;
    for (auto _ : state) {
        // The order flips before each sort, starting with descending, so that no iteration is
        // handed rows already in the order it asks for.
        order = order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
        view.sortByColumn(1, order);
        benchmark::DoNotOptimize(view.viewport()->grab());
    }
}

// The reporter keeps times in each benchmark's own unit, so both sides of a ratio need the same
// one: 3 ms against 2000 us would be divided as 3 / 2000 and print 0.00x instead of 1.50x.
BENCHMARK(OpenWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BaselineOpenBareView)->Unit(benchmark::kMillisecond);
BENCHMARK(HeadingClick)->Unit(benchmark::kMillisecond);
BENCHMARK(BaselineBareViewSort)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantory

int main(int argc, char** argv) {
    return vantory::bench::RunGuiBenchmarks(argc, argv, [](const vantory::bench::RatioReporter& r) {
        r.PrintRatio("open the window with 2000 contacts", "OpenWindow", "BaselineOpenBareView", 2.0);
        r.PrintRatio("heading click with 2000 contacts", "HeadingClick", "BaselineBareViewSort", 1.5);
    });
}
