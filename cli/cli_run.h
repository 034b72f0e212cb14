// quillbox-cli as a function: arguments and standard input in, standard output and error out.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qb {

// Returns the exit status: 0 success, 1 failure of the operation (or a cancelled expansion),
// 2 usage error.
int RunCli(const std::vector<std::string>& args, std::string_view input, std::string& out,
           std::string& err);

// The same with standard output written as it is made: a line operation writes its result while
// it runs, never holding it whole. write may throw (a full disk); the exception propagates.
int RunCli(const std::vector<std::string>& args, std::string_view input,
           const std::function<void(std::string_view)>& write, std::string& err);

// The same on an input of the caller's that is not needed again: a line operation converts it
// where it lies, without memory of the input's size beside it.
int RunCliInPlace(const std::vector<std::string>& args, std::span<char> input,
                  const std::function<void(std::string_view)>& write, std::string& err);

}  // namespace qb
