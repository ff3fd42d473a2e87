/*
 * Puts a wrapper between SQLite and the platform's default VFS so that tests can make chosen file
 * calls fail. Constructing a FaultVfs makes it the default, and files opened through it carry
 * kMethods, whose reads, writes, syncs and similar calls consult the rules before going on to the
 * real file. Rules come from fail(); tearNextWrite() cuts one write in half, after which checked
 * calls fail until clear(). The C callbacks find the object through a single global pointer, so
 * only one may exist at a time, and it must outlive the connections using it.
 */
#include "fault_vfs.h"

#include <cstddef>
#include <cstring>
#include <new>

namespace storetest {

namespace {

FaultVfs* current = nullptr;

bool endsWith(const std::string& s, const std::string& suffix) {
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Our header, then the real VFS's file object.
struct FaultFile {
  // Must come first: SQLite passes back a pointer to this member, and ff() casts it to the whole
  // struct.
  sqlite3_file base;
  sqlite3_file* real;
  // A pointer because SQLite supplies raw memory and no constructor runs on it. Allocated by a
  // successful open and deleted on close.
  std::string* name;
};

// Rounds the header up so that the real file object behind it is suitably aligned: 24 bytes with
// an alignment of 16 become 32.
constexpr size_t kHeader = (sizeof(FaultFile) + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) *
                           alignof(std::max_align_t);

FaultFile* ff(sqlite3_file* f) { return reinterpret_cast<FaultFile*>(f); }
sqlite3_file* real(sqlite3_file* f) { return ff(f)->real; }
const std::string& nameOf(sqlite3_file* f) { return *ff(f)->name; }

int faultClose(sqlite3_file* f) {
  const int rc = real(f)->pMethods ? real(f)->pMethods->xClose(real(f)) : SQLITE_OK;
  delete ff(f)->name;
  return rc;
}

int faultRead(sqlite3_file* f, void* buf, int n, sqlite3_int64 at) {
  if (int rc = current->check(Call::Read, nameOf(f))) return rc;
  return real(f)->pMethods->xRead(real(f), buf, n, at);
}

int faultWrite(sqlite3_file* f, const void* buf, int n, sqlite3_int64 at) {
  // Asked before the ordinary rules. Half of the data reaches the file, 2048 bytes of 4096 for
  // instance, and SQLite is told the write failed.
  if (current->tearNow(nameOf(f))) {
    real(f)->pMethods->xWrite(real(f), buf, n / 2, at);
    return SQLITE_IOERR_WRITE;
  }
  if (int rc = current->check(Call::Write, nameOf(f))) return rc;
  return real(f)->pMethods->xWrite(real(f), buf, n, at);
}

int faultTruncate(sqlite3_file* f, sqlite3_int64 size) {
  if (int rc = current->check(Call::Truncate, nameOf(f))) return rc;
  return real(f)->pMethods->xTruncate(real(f), size);
}

int faultSync(sqlite3_file* f, int flags) {
  if (int rc = current->check(Call::Sync, nameOf(f))) return rc;
  return real(f)->pMethods->xSync(real(f), flags);
}

int faultFileSize(sqlite3_file* f, sqlite3_int64* size) {
  if (int rc = current->check(Call::FileSize, nameOf(f))) return rc;
  return real(f)->pMethods->xFileSize(real(f), size);
}

int faultLock(sqlite3_file* f, int level) {
  if (int rc = current->check(Call::Lock, nameOf(f))) return rc;
  return real(f)->pMethods->xLock(real(f), level);
}

// Unlocking is never made to fail, not even after a torn write.
int faultUnlock(sqlite3_file* f, int level) { return real(f)->pMethods->xUnlock(real(f), level); }
int faultCheckReserved(sqlite3_file* f, int* out) {
  return real(f)->pMethods->xCheckReservedLock(real(f), out);
}
int faultFileControl(sqlite3_file* f, int op, void* arg) {
  return real(f)->pMethods->xFileControl(real(f), op, arg);
}
int faultSectorSize(sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); }
int faultDevice(sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); }

int faultShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
  // Shared memory has no rule of its own; it fails only while everything is off.
  if (current->off()) return SQLITE_IOERR_SHMMAP;
  return real(f)->pMethods->xShmMap(real(f), region, size, extend, out);
}
int faultShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
}
void faultShmBarrier(sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); }
int faultShmUnmap(sqlite3_file* f, int deleteFlag) {
  return real(f)->pMethods->xShmUnmap(real(f), deleteFlag);
}
// No memory-mapped reads: every read must pass through the fault checks.
int faultFetch(sqlite3_file*, sqlite3_int64, int, void** out) {
  *out = nullptr;
  // A null pointer with SQLITE_OK tells SQLite that no mapping is available, and it falls back to
  // xRead.
  return SQLITE_OK;
}
int faultUnfetch(sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; }

const sqlite3_io_methods kMethods = {
    3,
    faultClose,
    faultRead,
    faultWrite,
    faultTruncate,
    faultSync,
    faultFileSize,
    faultLock,
    faultUnlock,
    faultCheckReserved,
    faultFileControl,
    faultSectorSize,
    faultDevice,
    faultShmMap,
    faultShmLock,
    faultShmBarrier,
    faultShmUnmap,
    faultFetch,
    faultUnfetch,
};

int faultOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
  FaultFile* file = ff(f);
  // Cleared before any return: SQLite calls xClose on a failed open only if this is set, and
  // faultClose would then read a name that was never assigned.
  file->base.pMethods = nullptr;
  file->real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(f) + kHeader);
  file->real->pMethods = nullptr;
  const std::string fileName = name ? name : "";
  if (int rc = current->check(Call::Open, fileName)) return rc;
  const int rc = current->real->xOpen(current->real, name, file->real, flags, outFlags);
  if (rc != SQLITE_OK) {
    // A real open may fail and still leave methods behind that require a close. SQLite will not do
    // it, as it sees only the null in our header.
    if (file->real->pMethods) file->real->pMethods->xClose(file->real);
    return rc;
  }
  file->name = new std::string(fileName);
  file->base.pMethods = &kMethods;
  return SQLITE_OK;
}

int faultDelete(sqlite3_vfs*, const char* name, int syncDir) {
  // Fails without adding to the failure count, unlike the calls that go through check().
  if (current->off()) return SQLITE_IOERR_DELETE;
  return current->real->xDelete(current->real, name, syncDir);
}
int faultAccess(sqlite3_vfs*, const char* name, int flags, int* out) {
  return current->real->xAccess(current->real, name, flags, out);
}
int faultFullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
  return current->real->xFullPathname(current->real, name, n, out);
}

}  // namespace

FaultVfs::FaultVfs() {
  real = sqlite3_vfs_find(nullptr);
  // Starting from a copy keeps the entries that are not replaced below, such as those for time and
  // randomness.
  vfs_ = *real;
  vfs_.zName = "farmcrowd-fault";
  // SQLite allocates this many bytes per file, so it has to cover our header and the real file
  // object.
  vfs_.szOsFile = int(kHeader) + real->szOsFile;
  vfs_.pNext = nullptr;
  vfs_.xOpen = faultOpen;
  vfs_.xDelete = faultDelete;
  vfs_.xAccess = faultAccess;
  vfs_.xFullPathname = faultFullPathname;
  current = this;
  // Registered last, once current is set, because SQLite may call in from here on. The 1 makes it
  // the default.
  sqlite3_vfs_register(&vfs_, 1);
}

FaultVfs::~FaultVfs() {
  sqlite3_vfs_unregister(&vfs_);
  sqlite3_vfs_register(real, 1);
  current = nullptr;
}

// The rule lets `after` matching calls pass and then fails `times` of them, without end if
// negative. With after 2 and times 1 the third call fails and the fourth succeeds.
void FaultVfs::fail(Call call, int rc, int after, int times, const std::string& suffix) {
  std::lock_guard<std::mutex> lock(mutex_);
  rules_.push_back({call, rc, after, times, suffix});
}

void FaultVfs::tearNextWrite(const std::string& suffix) {
  std::lock_guard<std::mutex> lock(mutex_);
  tearSuffix_ = suffix;
  tearArmed_ = true;
}

// Brings the files back to normal, but the failure count keeps running.
void FaultVfs::clear() {
  std::lock_guard<std::mutex> lock(mutex_);
  rules_.clear();
  tearArmed_ = false;
  off_ = false;
}

int FaultVfs::failures() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return failures_;
}

int FaultVfs::check(Call call, const std::string& file) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (off_) {
    ++failures_;
    return call == Call::Open ? SQLITE_CANTOPEN : SQLITE_IOERR;
  }
  // Rules are tried in the order they were added. Those still counting down use up one pass each,
  // and the first ready one ends the search, so later rules do not count this call.
  for (Rule& r : rules_) {
    if (r.call != call || !endsWith(file, r.suffix)) continue;
    if (r.after > 0) {
      --r.after;
      continue;
    }
    if (r.times == 0) continue;
    if (r.times > 0) --r.times;
    ++failures_;
    return r.rc;
  }
  return SQLITE_OK;
}

bool FaultVfs::tearNow(const std::string& file) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!tearArmed_ || !endsWith(file, tearSuffix_)) return false;
  // Disarms itself so that one write is torn, then switches everything off as if the power had
  // gone.
  tearArmed_ = false;
  off_ = true;
  ++failures_;
  return true;
}

bool FaultVfs::off() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return off_;
}

}  // namespace storetest
