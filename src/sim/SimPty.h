#pragma once
// The simulator's pseudo-terminal: the master side it serves, the slave side the
// programming tool opens as its serial port, and an optional symbolic link to it.

#include <string>

namespace mv::sim {

class SimPty {
public:
    SimPty() = default;
    ~SimPty();
    SimPty(const SimPty&) = delete;
    SimPty& operator=(const SimPty&) = delete;

    // Creates the terminal; with a link path, links it there (an existing symbolic
    // link is replaced, any other file is left alone and reported).
    bool Open(const std::string& linkPath, std::string& error);
    // Closes both sides and removes the link: to the tool the port has vanished.
    void Close();

    int MasterFd() const { return master_; }
    // The path the tool opens: the link when there is one.
    const std::string& Path() const { return path_; }

private:
    int master_ = -1;
    // Held open so that the master side keeps working while the tool has the port
    // closed (between jobs and search trials).
    int slave_ = -1;
    std::string slaveName_;
    std::string linkPath_;
    std::string path_;
};

}  // namespace mv::sim
