#pragma once
// Program-wide state (placeholder until the data model fills it in).

namespace zelkor {

struct ProgramState {};

}  // namespace zelkor
