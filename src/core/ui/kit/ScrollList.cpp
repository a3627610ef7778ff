#include "core/ui/kit/ScrollList.h"

#include "core/ui/GenericSliderScreen.h"
#include "core/ui/kit/Containers.h"

namespace mg::kit {
namespace {

std::vector<Node*> Columns(Parent content, const ListOptions& options) {
    auto grid = Grid(content, options.columns, {.gap = options.gap}).Named("Columns");
    std::vector<Node*> columns;
    for (int i = 0; i < options.columns; ++i) {
        columns.push_back(Column(grid, {.gap = options.gap, .justify = Align::Start}));
    }
    return columns;
}

Node* Pool(Parent viewport, int rows, const Template& makeRow) {
    auto pool = Group(viewport).Named("Pool").Hidden();
    for (int i = 0; i < rows; ++i) makeRow(Stack(pool).Named(fmt::format("Row{}", i)).GetNode());
    return pool;
}

Box Marker(Parent parent, std::string name) { return Stack(parent).Named(std::move(name)).Size(0).At(Anchor::Bottom); }

}  // namespace

List ScrollList(Parent parent, GenericSliderScreen& screen, const ListOptions& options, const Template& makeRow) {
    auto viewport = Stack(parent).Named("Viewport").Grow().Clipped();
    auto content = Column(viewport, {.gap = options.gap, .padding = options.padding}).At(Anchor::TopEdge);
    const List list{viewport, Columns(content, options), content};

    screen.m_AnimGrp = viewport;
    screen.m_SliderGrp = content;
    screen.m_VerticalLayoutGrp = list.columns.front();
    screen.m_PoolUIGrp = makeRow ? Pool(viewport, options.rows, makeRow) : list.columns.front();
    screen.m_InitParentToPoolGrp = static_cast<bool>(makeRow);
    screen.m_ScrollEndComparer = Marker(viewport, "ScrollEndComparer").Margin({0, 0, 0, options.padding.bottom});
    screen.m_ScrollEndPos = Marker(screen.m_ScrollEndComparer, "ScrollEndPos");
    return list;
}

}  // namespace mg::kit
