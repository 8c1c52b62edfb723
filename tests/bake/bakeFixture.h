#pragma once

#include <gtest/gtest.h>

#include <string>

#include "bake/baker.h"

namespace wz::bake {

// A source tree, a resource folder and a cache, all temporary.
class BakeFixture : public testing::Test {
 protected:
  fs::path source(const std::string& name) const { return temp_.path() / "source" / name; }
  fs::path out(const std::string& name) const { return temp_.path() / "out" / name; }
  fs::path cache() const { return temp_.path() / "cache"; }

  void write(const std::string& name, const std::string& text) const { writeFile(source(name), text); }

  BakeReport bake() const { return bakeResources({source(""), out(""), cache()}); }

  BakeReport bakeCleanly() const {
    BakeReport report = bake();
    EXPECT_EQ(report.errors, std::vector<std::string>{});
    return report;
  }

  // Bakes one broken source and expects one error, which names the file and says `fault`.
  void expectRejected(const std::string& name, const std::string& text, const std::string& fault) const {
    write(name, text);
    const BakeReport report = bake();
    fs::remove(source(name));
    ASSERT_EQ(report.errors.size(), 1u) << text;
    EXPECT_NE(report.errors[0].find(name), std::string::npos) << report.errors[0];
    EXPECT_NE(report.errors[0].find(fault), std::string::npos) << report.errors[0];
  }

 private:
  TempFolder temp_;
};

}  // namespace wz::bake
