#pragma once

#include "engine/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A fresh world per test, current while the test runs.
class WorldTest : public ::testing::Test
{
protected:
    WorldTest() { world.MakeCurrent(); }
    void Frames(int n, double dt = 0.1)
    {
        for (int i = 0; i < n; ++i)
            world.RunFrame(dt);
    }
    // Before the world: components still write to it while the world ends.
    std::vector<std::string> journal;
    int torn = 0;
    int count = 0;
    engine::World world;
};

// Writes each hook it sees into a shared journal as "<name>.<hook>".
class Recorder : public engine::Component
{
public:
    Recorder() = default;
    Recorder(std::vector<std::string>* journal, std::string name)
        : m_journal(journal), m_name(std::move(name))
    {
    }
    void Note(const std::string& what)
    {
        if (m_journal)
            m_journal->push_back(m_name + "." + what);
    }

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    std::vector<std::string>* m_journal = nullptr;
    std::string m_name;
};
