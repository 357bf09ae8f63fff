#pragma once

#include "engine/scene/component.h"

namespace lantern {

/// Signs in to the games service, once in a run. Scores and achievements go to `Platform::Current().signIn`,
/// and only while `bLogin` holds.
class GamesServiceManager : public Component {
public:
    static inline Ref<GamesServiceManager> instance;
    FIELDS(GamesServiceManager, Component)

    bool bLogin = false;

    void InitGamesService();
    void LoginGamesService();

private:
    void Awake() override;
    void Start() override;

    void LoginCallbackGamesService(bool success) { bLogin = success; }
};

}  // namespace lantern
