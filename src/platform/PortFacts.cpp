/*
 * Gathers, straight from the system, the facts the port doctor judges. These cover the ports Qt
 * lists plus configured extras, the device's mode and group, the process's user and groups, and
 * the processes holding the device through lock files or open descriptors. They also cover the
 * adapter's latency timer under sysfs and the running modem managers. Process facts are read from
 * /proc by pid, and each function returns plain data without keeping anything between calls.
 */
#include "platform/PortFacts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSerialPortInfo>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "platform/PortList.h"

namespace mv {

namespace {

// The folders where serial programs (Qt's among them) leave their lock files.
const std::vector<std::string>& SystemLockFolders()
{
    static const std::vector<std::string> folders{"/var/lock", "/run/lock", "/var/spool/locks", "/var/spool/uucp",
                                                  "/etc/locks", "/tmp", "/var/tmp", "/var/lock/lockdev"};
    return folders;
}

std::string ProcessName(int pid)
{
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    if (!comm.open(QIODevice::ReadOnly)) return {};
    // comm holds the short process name with a trailing newline, which trimmed() removes; a
    // process that cannot be read gives an empty name.
    return QString::fromUtf8(comm.readAll()).trimmed().toStdString();
}

bool ProcessAlive(int pid) { return QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)); }

std::vector<int> ProcessIds()
{
    std::vector<int> pids;
    // Only numeric entries are processes; names such as "self" fail toInt and are skipped.
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& e : entries) {
        bool ok = false;
        const int pid = e.toInt(&ok);
        if (ok && pid > 0) pids.push_back(pid);
    }
    return pids;
}

std::string UserName()
{
    std::vector<char> buffer(16384);
    struct passwd pw {};
    struct passwd* found = nullptr;
    // When the lookup fails or the user has no passwd entry, the numeric effective uid becomes the
    // name, for example "1000".
    if (::getpwuid_r(::geteuid(), &pw, buffer.data(), buffer.size(), &found) == 0 && found) return found->pw_name;
    return std::to_string(::geteuid());
}

// The pseudo-terminal number of a master side (/proc/PID/fdinfo/FD's "tty-index").
int PtyIndexOf(const QString& fdInfoPath)
{
    QFile info(fdInfoPath);
    if (!info.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : info.readAll().split('\n'))
        if (line.startsWith("tty-index:")) {
            bool ok = false;
            // mid(10) skips the 10 characters of "tty-index:", so "tty-index:\t3" gives 3.
            const int index = line.mid(10).trimmed().toInt(&ok);
            return ok ? index : -1;
        }
    return -1;
}

}  // namespace

std::vector<PortDescription> DescribeSerialPorts(const std::string& configuredExtras)
{
    std::vector<PortDescription> ports;
    // Qt's list comes first with its USB details; paths from ListSerialPorts that are not already
    // listed are added with only a path and "extra port".
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        PortDescription d;
        d.Path = info.systemLocation().toStdString();
        d.Description = info.description().toStdString();
        d.Manufacturer = info.manufacturer().toStdString();
        d.SerialNumber = info.serialNumber().toStdString();
        if (info.hasVendorIdentifier()) d.VendorId = info.vendorIdentifier();
        if (info.hasProductIdentifier()) d.ProductId = info.productIdentifier();
        ports.push_back(d);
    }
    for (const std::string& path : ListSerialPorts(configuredExtras)) {
        const bool listed = std::any_of(ports.begin(), ports.end(), [&path](const auto& p) { return p.Path == path; });
        if (!listed) ports.push_back(PortDescription{path, "extra port", {}, {}, {}, {}});
    }
    return ports;
}

PortAccessFacts GatherAccessFacts(const std::string& devicePath)
{
    PortAccessFacts f;
    f.Path = devicePath;
    f.UserName = UserName();
    struct stat st {};
    // A path that stat cannot reach returns here, before Exists is set.
    if (::stat(devicePath.c_str(), &st) != 0) return f;
    f.Exists = true;
    f.IsCharacterDevice = S_ISCHR(st.st_mode);
    // access() answers with the kernel's decision for the real user and group ids; the group
    // fields below only help explain it.
    f.MayOpen = ::access(devicePath.c_str(), R_OK | W_OK) == 0;
    // Both group read and group write are needed, so mode crw-rw---- gives true and crw-r-----
    // gives false.
    f.GroupMayOpen = (st.st_mode & S_IRGRP) && (st.st_mode & S_IWGRP);
    std::vector<char> buffer(65536);
    struct group grp {};
    struct group* found = nullptr;
    // The group database's member list omits users whose primary group this is. The getegid and
    // getgroups tests below use this process's actual groups instead, so UserListedInGroup and
    // UserInGroup can disagree.
    if (::getgrgid_r(st.st_gid, &grp, buffer.data(), buffer.size(), &found) == 0 && found) {
        f.GroupName = found->gr_name;
        for (char** member = found->gr_mem; member && *member; ++member)
            if (f.UserName == *member) f.UserListedInGroup = true;
    }
    if (::getegid() == st.st_gid) f.UserInGroup = true;
    // getgroups(0, nullptr) only returns the count; the list is used only when the second call
    // returns the same count.
    const int count = ::getgroups(0, nullptr);
    if (count > 0) {
        std::vector<gid_t> groups(static_cast<std::size_t>(count));
        if (::getgroups(count, groups.data()) == count)
            f.UserInGroup = f.UserInGroup || std::find(groups.begin(), groups.end(), st.st_gid) != groups.end();
    }
    return f;
}

std::vector<PortHolder> FindPortHolders(const std::string& devicePath, bool& processesReadable,
                                        const std::vector<std::string>& lockFolders)
{
    std::vector<PortHolder> holders;
    const int self = static_cast<int>(::getpid());
    // add ignores this process and any pid already listed, so a process found both by a lock file
    // and in /proc keeps its first source.
    auto add = [&holders, self](int pid, const std::string& source) {
        if (pid == self) return;
        if (std::any_of(holders.begin(), holders.end(), [pid](const auto& h) { return h.Pid == pid; })) return;
        holders.push_back(PortHolder{pid, ProcessName(pid), source});
    };

    // Lock files, by the name given and by the device it leads to; a stale one
    // (its process gone) holds nothing.
    std::vector<std::string> names = LockFileNames(devicePath);
    // A symlinked name may have been locked under the device it leads to, so lock names of the
    // canonical path are added too, without duplicates.
    const std::string canonical = QFileInfo(QString::fromStdString(devicePath)).canonicalFilePath().toStdString();
    if (!canonical.empty() && canonical != devicePath)
        for (const std::string& name : LockFileNames(canonical))
            if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    for (const std::string& folder : lockFolders.empty() ? SystemLockFolders() : lockFolders) {
        for (const std::string& name : names) {
            QFile lock(QString::fromStdString(folder + "/" + name));
            if (!lock.open(QIODevice::ReadOnly)) continue;
            // At most 256 bytes are read; a pid whose /proc entry is gone marks the lock as stale,
            // and it is ignored.
            const QByteArray content = lock.read(256);
            const auto pid =
                PidFromLockFile(std::string_view(content.constData(), static_cast<std::size_t>(content.size())));
            if (pid && ProcessAlive(*pid)) add(*pid, folder + "/" + name);
        }
    }

    // Open files: the device by its canonical path.
    processesReadable = true;
    const QString device = QFileInfo(QString::fromStdString(devicePath)).canonicalFilePath();
    // A path that does not resolve skips the /proc scan, and processesReadable stays true.
    if (device.isEmpty()) return holders;
    // The program on the master side of a pseudo-terminal is the far end of the
    // line (a simulated radio, a network link), not a competitor for it.
    int ptyIndex = -1;
    if (device.startsWith(QLatin1String("/dev/pts/"))) {
        bool ok = false;
        // mid(9) drops the 9 characters of "/dev/pts/", so "/dev/pts/4" gives index 4.
        ptyIndex = device.mid(9).toInt(&ok);
        if (!ok) ptyIndex = -1;
    }
    for (int pid : ProcessIds()) {
        if (pid == self) continue;
        QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
        // Another user's fd folder is normally unreadable without privileges, and such a process
        // could hold the device unseen.
        if (!fds.isReadable()) {
            // A process that ended meanwhile hides nothing.
            if (ProcessAlive(pid)) processesReadable = false;
            continue;
        }
        const QStringList entries = fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        bool holds = false;
        bool farEnd = false;
        for (const QString& fd : entries) {
            // Each fd entry is a symlink to the opened file, so its target is compared with the
            // canonical device path.
            const QString target = QFileInfo(fds.filePath(fd)).symLinkTarget();
            if (target == device) holds = true;
            else if (ptyIndex >= 0 &&
                     (target == QLatin1String("/dev/ptmx") || target == QLatin1String("/dev/pts/ptmx")))
                farEnd = farEnd || PtyIndexOf(QStringLiteral("/proc/%1/fdinfo/%2").arg(pid).arg(fd)) == ptyIndex;
        }
        // A holder of the pts device is skipped when it also has the matching master open, for
        // example a program with /dev/ptmx at tty-index 4 for /dev/pts/4.
        if (holds && !farEnd) add(pid, "/proc");
    }
    return holders;
}

std::string SerialDeviceName(const std::string& devicePath)
{
    const QFileInfo device(QString::fromStdString(devicePath));
    const QString target = device.canonicalFilePath();
    // Links are resolved, so a symlinked path yields the kernel's device name, such as "ttyUSB0";
    // a path that does not resolve falls back to its own last component.
    return QFileInfo(target.isEmpty() ? device.filePath() : target).fileName().toStdString();
}

std::optional<int> ReadLatencyTimer(const std::string& deviceName, const std::string& sysRoot)
{
    // A name with '/' is rejected, so the name stays one path component inside the sysfs path.
    if (deviceName.empty() || deviceName.find('/') != std::string::npos) return std::nullopt;
    QFile file(QString::fromStdString(LatencyTimerPath(sysRoot, deviceName)));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    // A few digits and a line break; anything longer is no latency timer.
    const QByteArray text = file.read(16);
    return ParseLatencyTimer(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
}

std::vector<std::string> RunningModemManagers()
{
    std::vector<std::string> names;
    for (int pid : ProcessIds()) {
        const std::string name = ProcessName(pid);
        // A program with several running processes is listed once.
        if (IsModemManagerProcess(name) && std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    }
    return names;
}

}  // namespace mv
