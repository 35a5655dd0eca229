#include "smallfolder.h"

#include <sys/stat.h>
#include <unistd.h>


#include "data/coretables.h"

namespace zelkor::demodata::testing {

namespace {

namespace fs = std::filesystem;

// ctest runs every test in a process of its own; the folder is made once
// per build of this program and kept beside the binaries, so that the
// tests do not each generate it again. A new build of the program (a
// changed generator) makes a new folder and removes the older ones of the
// same build folder.
fs::path cacheFolder() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  const fs::path base = !ec ? exe.parent_path().parent_path() / "test-demodata"
                            : fs::temp_directory_path() / ("zk-test-demodata-" + std::to_string(::getuid()));
  struct stat st {};
  const long built = ::stat("/proc/self/exe", &st) == 0 ? long(st.st_mtime) : 0;
  return base / ("small-" + std::to_string(kSeed) + "-" + std::to_string(built));
}

}  // namespace

const SmallFolder& smallFolder() {
  static SmallFolder folder = [] {
    SmallFolder f;
    f.today = Date::fromYmd(2025, 2, 19);
    f.files = makeRealFiles();
    f.root = cacheFolder();
    std::error_code ec;
    if (!fs::exists(f.root / "VERSION") || f.files->readAll(f.root / "VERSION") != versionStamp() + "\n") {
      // Folders of older builds go; those of this build (one being made by
      // a test running at the same time) stay.
      const std::string key = f.root.filename().string();
      fs::create_directories(f.root.parent_path(), ec);
      for (const auto& old : fs::directory_iterator(f.root.parent_path(), ec))
        if (old.path().filename().string().rfind(key, 0) != 0) fs::remove_all(old.path(), ec);
      // Made aside and renamed into place, so that a test running at the
      // same time never sees half a folder.
      const fs::path building = f.root.string() + ".building-" + std::to_string(::getpid());
      fs::remove_all(building, ec);
      Options o;
      o.outDir = building;
      o.today = f.today;
      o.seed = kSeed;
      o.scale = Scale::Small;
      generate(o);
      fs::rename(building, f.root, ec);
      if (ec) fs::remove_all(building, ec);  // another process was quicker
    }
    return f;
  }();
  return folder;
}

Table openTable(const std::string& relative) {
  const SmallFolder& f = smallFolder();
  return Table::open(*f.files, f.root / relative, OpenOptions{.readOnly = true});
}

const std::vector<MatchRow>& matchRows() {
  static const std::vector<MatchRow> rows = [] {
    std::vector<MatchRow> out;
    const Table t = openTable("baze/meciuri.dbf");
    const MatchFields f(t);
    const Field stat[36] = {f.suth,    f.suth1,    f.suth2,    f.suta,    f.suta1,    f.suta2,    f.sutht,  f.sutht1,
                            f.sutht2,  f.sutat,    f.sutat1,   f.sutat2,  f.corh,     f.corh1,    f.corh2,  f.cora,
                            f.cora1,   f.cora2,    f.foulsh,   f.foulsh1, f.foulsh2,  f.foulsa,   f.foulsa1, f.foulsa2,
                            f.yellowh, f.yellowh1, f.yellowh2, f.yellowa, f.yellowa1, f.yellowa2, f.ballph, f.ballph1,
                            f.ballph2, f.ballpa,   f.ballpa1,  f.ballpa2};
    const Field odds[15] = {f.cotaa, f.cotae,  f.cotad,  f.cotao0, f.cotau0, f.cotao1, f.cotau1, f.cotao,
                            f.cotau, f.cotao3, f.cotau3, f.cotao4, f.cotau4, f.gg,     f.ng};
    t.forEach([&](int r) {
      MatchRow m;
      m.code = t.str(f.codmeci, r);
      m.season = t.str(f.sezonul, r);
      m.home = t.str(f.codechipa1, r);
      m.away = t.str(f.codechipa2, r);
      m.state = t.str(f.stare, r);
      m.mgol = t.str(f.mgol, r);
      m.mgolh = t.str(f.mgolh, r);
      m.mgola = t.str(f.mgola, r);
      m.day = t.date(f.datameci, r);
      m.time = t.str(f.orameci, r);
      m.round = std::atoi(t.str(f.etapa, r).c_str());
      m.hg = int(t.num(f.scor1, r));
      m.ag = int(t.num(f.scor2, r));
      m.hg1 = int(t.num(f.scorp1, r));
      m.ag1 = int(t.num(f.scorp2, r));
      m.eloH0 = int(t.num(f.elohomeo, r));
      m.eloA0 = int(t.num(f.eloawayo, r));
      m.eloH1 = int(t.num(f.elohomen, r));
      m.eloA1 = int(t.num(f.eloawayn, r));
      m.formH = int(t.num(f.formah, r));
      m.formA = int(t.num(f.formaa, r));
      m.place[0] = t.str(f.place1, r);
      m.place[1] = t.str(f.place1a, r);
      m.place[2] = t.str(f.place2, r);
      m.place[3] = t.str(f.place2d, r);
      for (size_t k = 0; k < 12; ++k) m.streak[k] = t.str(f.streaks[k], r);
      for (int k = 0; k < 15; ++k) m.odds[k] = t.num(odds[k], r);
      for (int k = 0; k < 36; ++k) m.stats[k] = int(t.num(stat[k], r));
      out.push_back(std::move(m));
    });
    return out;
  }();
  return rows;
}

}  // namespace zelkor::demodata::testing
