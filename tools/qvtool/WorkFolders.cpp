#include "WorkFolders.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace qv::tool {

namespace {

// The system's boot time, for turning a process's start in clock ticks into a time.
std::time_t BootTime() {
    std::ifstream stat("/proc/stat");
    std::string line;
    while (std::getline(stat, line)) {
        if (line.starts_with("btime ")) {
            return static_cast<std::time_t>(std::strtoll(line.c_str() + 6, nullptr, 10));
        }
    }
    return 0;
}

// When the process started, or nullopt-like -1 when it cannot be told.
std::time_t StartTime(const std::string& pid, std::time_t boot) {
    std::ifstream in("/proc/" + pid + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The name in parentheses may hold blanks; the fields after it are counted from ')'.
    const auto close = text.rfind(')');
    if (close == std::string::npos) {
        return -1;
    }
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    // starttime is field 22 of the line, the 20th after the name.
    for (int i = 0; i < 20 && fields >> field; ++i) {
    }
    const long ticks = ::sysconf(_SC_CLK_TCK);
    if (!fields || ticks <= 0) {
        return -1;
    }
    return boot + static_cast<std::time_t>(std::strtoll(field.c_str(), nullptr, 10) / ticks);
}

// The earliest start of another running qvtool; the far future when there is none, and -1
// (nothing may go) when the processes cannot be looked at.
std::time_t EarliestOtherQvtool() {
    DIR* proc = ::opendir("/proc");
    if (proc == nullptr) {
        return -1;
    }
    const std::time_t boot = BootTime();
    const std::string self = std::to_string(::getpid());
    std::time_t earliest = static_cast<std::time_t>(1) << 62;
    while (const dirent* entry = ::readdir(proc)) {
        const std::string pid = entry->d_name;
        if (pid.find_first_not_of("0123456789") != std::string::npos || pid == self) {
            continue;
        }
        std::ifstream comm("/proc/" + pid + "/comm");
        std::string name;
        if (!std::getline(comm, name) || name != "qvtool") {
            continue;
        }
        const std::time_t started = StartTime(pid, boot);
        earliest = started < 0 || boot == 0 ? -1 : std::min(earliest, started);
    }
    ::closedir(proc);
    return earliest;
}

bool IsWorkFolderName(std::string_view name) {
    return name.size() == 13 && name.starts_with("qvtool-");
}

// Only what a work copy holds: the collection, its left-over new files and its lock.
bool HoldsOnlyAWorkCopy(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        return false;
    }
    bool only = true;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") {
            continue;
        }
        if (!name.starts_with("QuorvantileLinks") || entry->d_type == DT_DIR) {
            only = false;
        }
    }
    ::closedir(dir);
    return only;
}

void RemoveFolder(const std::string& folder) {
    if (DIR* dir = ::opendir(folder.c_str())) {
        std::vector<std::string> names;
        while (const dirent* entry = ::readdir(dir)) {
            const std::string_view name = entry->d_name;
            if (name != "." && name != "..") {
                names.emplace_back(name);
            }
        }
        ::closedir(dir);
        for (const std::string& name : names) {
            ::unlink((folder + "/" + name).c_str());
        }
    }
    ::rmdir(folder.c_str());
}

} // namespace

int RemoveDeadWorkFolders(const std::string& temporaryFolder) {
    DIR* dir = ::opendir(temporaryFolder.c_str());
    if (dir == nullptr) {
        return 0;
    }
    std::vector<std::string> candidates;
    while (const dirent* entry = ::readdir(dir)) {
        if (IsWorkFolderName(entry->d_name)) {
            candidates.push_back(temporaryFolder + "/" + entry->d_name);
        }
    }
    ::closedir(dir);
    if (candidates.empty()) {
        return 0;
    }
    const std::time_t earliest = EarliestOtherQvtool();
    int removed = 0;
    for (const std::string& folder : candidates) {
        struct stat info {};
        if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) ||
            info.st_uid != ::getuid() || info.st_mtime >= earliest || !HoldsOnlyAWorkCopy(folder)) {
            continue;
        }
        RemoveFolder(folder);
        ++removed;
    }
    return removed;
}

} // namespace qv::tool
