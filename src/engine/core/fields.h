#pragma once

// The one field list of a class, which serves tables, JSON, patches, templates and cloning alike.
// The macros go in the public section. A field may be a bool, char16_t, int, int64_t, float, double,
// string, ENUM, DateTime, Json, Vec2, Vec3, Color, Ref, another record, any type with a static
// `FromDocument(const Document&)`, or a vector, array, OrderedMap, optional or Shared of these.

/// The fields of a plain record without a base: `RECORD(TeamInfo, teamType, characterIdx)`.
#define RECORD(Self, ...) LANTERN_FIELDS(Self, void, __VA_ARGS__)

/// The fields that a component or record adds to its base. Every component class has one, even if empty.
#define FIELDS(Self, Base, ...) LANTERN_FIELDS(Self, Base, __VA_ARGS__)

#define LANTERN_FIELDS(Self, Base, ...)                 \
    using Reflected = Self;                             \
    using ReflectedBase = Base;                         \
    template <class Visitor>                            \
    void VisitOwnFields(Visitor& visit) {               \
        visit(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
    }
