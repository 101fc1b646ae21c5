// The three save slots: the store room written to and read from small text files.
//
// A file holds "listNum,numof," for every filled store-room slot in slot order, nothing else;
// a zero-byte file is an unlocked store room with nothing in it, and "777777777" an erased
// slot. The files are a player's whole progress, so a write never truncates the old file in
// place: the new text goes to a temporary file beside it, which replaces the slot only once it
// is complete and on disk. Reading trusts nothing in the file.
#include "shell/game.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>

namespace game {

std::int64_t currentSave = 0;
bool save1 = false, save2 = false, save3 = false;
std::vector<xitm> savestore1, savestore2, savestore3;

namespace {

bool *const saveflags[3] = {&save1, &save2, &save3};
std::vector<xitm> *const savelists[3] = {&savestore1, &savestore2, &savestore3};
const char *const savepaths[3] = {"save/1s.ave", "save/2s.ave", "save/3s.ave"};

bool slotvalid(std::int64_t num) { return num >= 1 && num <= 3; }

void diag(const std::string &line) {
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

bool isblank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// A field read as a decimal integer. Blanks around it are allowed (an editor's trailing line
// break must not cost the last count); anything else that is not digits is not a number.
struct field {
    bool number = false;
    bool overflow = false;  // digits, but beyond 64 bits: value holds the nearer limit
    std::int64_t value = 0;
};

field parsefield(std::string_view s) {
    while (!s.empty() && isblank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isblank(s.back())) s.remove_suffix(1);
    field f;
    if (s.empty()) return f;
    bool neg = false;
    std::string_view digits = s;
    if (digits.front() == '+' || digits.front() == '-') {
        neg = digits.front() == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty()) return f;
    for (char c : digits)
        if (c < '0' || c > '9') return f;
    f.number = true;
    auto [end, ec] = std::from_chars(s.data() + (s.front() == '+' ? 1 : 0), s.data() + s.size(), f.value);
    (void)end;
    if (ec == std::errc::result_out_of_range) {
        f.overflow = true;
        f.value = neg ? INT64_MIN : INT64_MAX;
    }
    return f;
}

std::string syserr(int err) { return std::strerror(err); }

// Reads a whole save file, refusing anything that is not a plain file or is too large to be
// one of ours before reading a byte of it.
bool readsavefile(const char *path, std::string &text, std::string &err) {
    // Non-blocking, so that a pipe left where a slot should be cannot hang the start-up.
    const int fd = open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        err = syserr(errno);
        return false;
    }
    struct stat st{};
    bool ok = false;
    if (fstat(fd, &st) != 0) {
        err = syserr(errno);
    } else if (!S_ISREG(st.st_mode)) {
        err = S_ISDIR(st.st_mode) ? syserr(EISDIR) : "not a regular file";
    } else if (st.st_size > savemaxbytes) {
        err = "file too large (" + std::to_string(static_cast<long long>(st.st_size)) + " bytes)";
    } else {
        text.clear();
        char buf[4096];
        ok = true;
        for (;;) {
            const ssize_t n = read(fd, buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                err = syserr(errno);
                ok = false;
                break;
            }
            if (n == 0) break;
            text.append(buf, static_cast<std::size_t>(n));
            if (static_cast<std::int64_t>(text.size()) > savemaxbytes) {  // grew while we read
                err = "file too large";
                ok = false;
                break;
            }
        }
    }
    close(fd);
    return ok;
}

// Writes text to path so that path holds either its old content or the whole new text, never
// a part: a temporary file in the same folder, every write checked, flushed to disk, then
// renamed over the slot.
bool writefileatomic(const char *path, const std::string &text, std::string &err) {
    const std::string tmp = std::string(path) + ".tmp";
    const int fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        err = syserr(errno);
        return false;
    }
    bool ok = true;
    std::size_t done = 0;
    while (ok && done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            err = n < 0 ? syserr(errno) : "nothing written";
            ok = false;
        } else {
            done += static_cast<std::size_t>(n);
        }
    }
    if (ok && fsync(fd) != 0) {
        err = syserr(errno);
        ok = false;
    }
    if (close(fd) != 0 && ok) {
        err = syserr(errno);
        ok = false;
    }
    if (ok && std::rename(tmp.c_str(), path) != 0) {
        err = syserr(errno);
        ok = false;
    }
    if (!ok) {
        unlink(tmp.c_str());
        return false;
    }
    // The rename itself reaches the disk with the folder's entry.
    std::string dir(path);
    const std::size_t slash = dir.rfind('/');
    dir = slash == std::string::npos ? "." : dir.substr(0, slash);
    const int dfd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        fsync(dfd);
        close(dfd);
    }
    return true;
}

}  // namespace

const char *savefile(std::int64_t num) { return slotvalid(num) ? savepaths[num - 1] : ""; }

bool *saveflag(std::int64_t num) { return slotvalid(num) ? saveflags[num - 1] : nullptr; }

std::vector<xitm> *savelist(std::int64_t num) { return slotvalid(num) ? savelists[num - 1] : nullptr; }

std::string savetext(const std::vector<xitm> &slots) {
    std::string text;
    for (std::size_t i = 0; i < slots.size(); i++) {
        if (slots[i].nm.empty()) continue;
        text += std::to_string(slots[i].listNum);
        text += ',';
        text += std::to_string(slots[i].numof);
        text += ',';
    }
    return text;
}

saveread parsesave(std::string_view text) {
    saveread r;
    // Fields are the text between commas: an empty text is one empty field, and the comma
    // that ends a file gives an empty last field.
    std::size_t pos = 0;
    bool more = true;
    const auto next = [&]() {
        const std::size_t comma = text.find(',', pos);
        std::string_view f;
        if (comma == std::string_view::npos) {
            f = text.substr(pos);
            more = false;
        } else {
            f = text.substr(pos, comma - pos);
            pos = comma + 1;
        }
        return f;
    };

    std::string_view a = next();
    // The erased form: the first number is the "none" value.
    const field first = parsefield(a);
    r.save = !(first.number && !first.overflow && first.value == blankint);
    if (!r.save) return r;

    const std::int64_t catalogue = static_cast<std::int64_t>(itmlist.size());
    while (more) {
        const std::string_view c = next();
        if (static_cast<std::int64_t>(r.pairs.size()) >= savemaxitems) {
            r.dropped += 1;
        } else {
            const field num = parsefield(a);
            const field count = parsefield(c);
            if (!num.number || num.overflow || num.value < 0 || num.value >= catalogue || !count.number ||
                count.value < 1) {
                r.skipped += 1;
            } else if (count.value > savemaxcount) {
                r.pairs.push_back(savepair{num.value, savemaxcount});
                r.clamped += 1;
            } else {
                r.pairs.push_back(savepair{num.value, count.value});
            }
        }
        if (!more) return r;
        a = next();
    }
    // A lone field after the last pair is the empty one after the final comma; anything else
    // there is a pair cut short.
    for (char ch : a) {
        if (!isblank(ch)) {
            r.skipped += 1;
            break;
        }
    }
    return r;
}

std::vector<xitm> saveitems(const std::vector<savepair> &pairs) {
    std::vector<xitm> items;
    for (std::size_t i = 0; i < pairs.size(); i++) {
        if (pairs[i].listNum < 0 || pairs[i].listNum >= static_cast<std::int64_t>(itmlist.size())) continue;
        xitm it = itmlist[static_cast<std::size_t>(pairs[i].listNum)];
        it.numof = pairs[i].numof;
        items.push_back(it);
    }
    return items;
}

void savestore() {
    if (!slotvalid(currentSave)) return;
    const char *path = savefile(currentSave);
    std::string err;
    if (!writefileatomic(path, savetext(storeItm), err)) diag(std::string("could not save ") + path + ": " + err);
}

void clearsave(std::int64_t num) {
    if (!slotvalid(num)) return;
    const char *path = savefile(num);
    std::string err;
    if (!writefileatomic(path, std::to_string(blankint), err)) {
        diag(std::string("could not erase ") + path + ": " + err);
        return;
    }
    *saveflag(num) = false;
}

void readsaves() {
    // Each slot on its own: one that cannot be read is shown empty and the others still load.
    for (std::int64_t n = 1; n <= 3; n++) {
        const char *path = savefile(n);
        std::string text, err;
        if (!readsavefile(path, text, err)) {
            diag(std::string("File reading error ") + path + ": " + err);
            *saveflag(n) = false;
            continue;
        }
        saveread r = parsesave(text);
        if (r.skipped > 0 || r.clamped > 0 || r.dropped > 0) {
            diag(std::string(path) + ": " + std::to_string(r.skipped) + " unreadable entries skipped, " +
                 std::to_string(r.clamped) + " counts clamped, " + std::to_string(r.dropped) +
                 " entries beyond the store room dropped");
        }
        *saveflag(n) = r.save;
        if (r.save) *savelist(n) = saveitems(r.pairs);
    }
}

}  // namespace game
