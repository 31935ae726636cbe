// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A FUSE file system of one regular file, "sound.wav", holding the bytes of
// another file. A read of bytes before `stall offset` alone is answered; one
// that reaches it never is, as a read from a network mount whose server has
// gone: it waits until the rig is ended (the kernel then fails it). Reads pass straight through (direct I/O), so the
// kernel asks for exactly what the reader asked for, with no read-ahead. It serves in the foreground until SIGTERM, and
// dies with its parent.
//   StallingFuseFile <source file> <stall offset> <mount point>

#define FUSE_USE_VERSION 31
#include <fuse.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>

namespace {

constexpr const char *FilePath = "/sound.wav";

std::vector<char> content;
off_t stallOffset = 0;

int getAttributes(const char *path, struct stat *status, fuse_file_info *)
{
    *status = {};
    if (std::strcmp(path, "/") == 0) {
        status->st_mode = S_IFDIR | 0755;
        status->st_nlink = 2;
        return 0;
    }
    if (std::strcmp(path, FilePath) != 0)
        return -ENOENT;
    status->st_mode = S_IFREG | 0444;
    status->st_nlink = 1;
    status->st_size = static_cast<off_t>(content.size());
    return 0;
}

int readFolder(const char *path, void *entries, fuse_fill_dir_t fill, off_t, fuse_file_info *, fuse_readdir_flags)
{
    if (std::strcmp(path, "/") != 0)
        return -ENOENT;
    fill(entries, ".", nullptr, 0, fuse_fill_dir_flags{});
    fill(entries, "..", nullptr, 0, fuse_fill_dir_flags{});
    fill(entries, FilePath + 1, nullptr, 0, fuse_fill_dir_flags{});
    return 0;
}

int openFile(const char *path, fuse_file_info *file)
{
    if (std::strcmp(path, FilePath) != 0)
        return -ENOENT;
    if ((file->flags & O_ACCMODE) != O_RDONLY)
        return -EACCES;
    file->direct_io = 1;
    return 0;
}

int readFile(const char *, char *buffer, size_t size, off_t offset, fuse_file_info *)
{
    if (offset + static_cast<off_t>(size) > stallOffset) {
        for (;;)
            std::this_thread::sleep_for(std::chrono::hours(1));
    }
    if (offset >= static_cast<off_t>(content.size()))
        return 0;
    const size_t count = std::min(size, content.size() - static_cast<size_t>(offset));
    std::memcpy(buffer, content.data() + offset, count);
    return static_cast<int>(count);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: StallingFuseFile <source file> <stall offset> <mount point>\n");
        return 2;
    }
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    std::ifstream in(argv[1], std::ios::binary);
    content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    stallOffset = static_cast<off_t>(std::stoll(argv[2]));

    fuse_operations operations{};
    operations.getattr = getAttributes;
    operations.readdir = readFolder;
    operations.open = openFile;
    operations.read = readFile;
    std::string program = argv[0];
    std::string foreground = "-f";
    std::string options = "-o";
    std::string fsName = "fsname=reelmark-stall";
    std::vector<char *> arguments = {program.data(), foreground.data(), options.data(), fsName.data(), argv[3]};
    return fuse_main(static_cast<int>(arguments.size()), arguments.data(), &operations, nullptr);
}
